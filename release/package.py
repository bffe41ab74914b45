#!/usr/bin/env python3
"""Writes the release packages: dist/morvel-<version>.zip with both brains and
release/README.txt, and, given the web build's site folder,
dist/morvel-web-<version>.zip, the board page ready to unpack on any static
file host. Usage: release/package.py <windows exe> <linux brain> [<site>]"""
import os
import re
import sys
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def version():
    with open(os.path.join(ROOT, "src", "protocol", "command_loop.cpp")) as f:
        return re.search(r"Morvel v([0-9.]+)", f.read()).group(1)


def main():
    exe, linux = sys.argv[1:3]
    os.makedirs(os.path.join(ROOT, "dist"), exist_ok=True)
    path = os.path.join(ROOT, "dist", f"morvel-{version()}.zip")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.write(exe, "pbrain-morvel64.exe")
        info = zipfile.ZipInfo("pbrain-morvel")
        info.external_attr = 0o100755 << 16  # executable once unpacked on Linux
        info.compress_type = zipfile.ZIP_DEFLATED
        with open(linux, "rb") as f:
            z.writestr(info, f.read())
        z.write(os.path.join(ROOT, "release", "README.txt"), "README.txt")
    print(path)
    if len(sys.argv) > 3:
        print(pack_site(sys.argv[3]))


def pack_site(site):
    """Every file of the site at the top of the zip: index.html opens the page."""
    path = os.path.join(ROOT, "dist", f"morvel-web-{version()}.zip")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name in sorted(os.listdir(site)):
            z.write(os.path.join(site, name), name)
    return path


if __name__ == "__main__":
    main()
