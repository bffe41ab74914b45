// Morvel's levels on the page: the values sent as INFO strength, with the
// names people see. A new visitor meets Casual; hints and analysis always
// use Full, the engine at its full strength.

export const STRENGTH_NAMES = new Map([[0, 'Beginner'], [25, 'Casual'], [50, 'Club'], [75, 'Strong'], [100, 'Full']]);
export const STRENGTHS = [...STRENGTH_NAMES.keys()];
export const FULL_STRENGTH = 100;
export const FIRST_STRENGTH = 25;
