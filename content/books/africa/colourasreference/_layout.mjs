// Where the page's pieces lie, for the page and its scenery alike.
import { PALETTE, SIZE } from './_drawings.mjs';

// Low enough that its board stays clear of the progress bar on a wide screen.
export const DRAWING = { x: 690, y: 490, size: SIZE };
export const REFERENCE = { x: 78, y: 200, scale: 0.5 };
export const REFERENCE_PANEL = { x: REFERENCE.x + (SIZE * REFERENCE.scale) / 2, y: REFERENCE.y + (SIZE * REFERENCE.scale) / 2, size: SIZE * REFERENCE.scale + 44 };
export const BUTTONS = PALETTE.map((color, i) => ({ color, x: 1095 + 112 * (i % 2), y: 288 + 106 * Math.floor(i / 2) }));
export const RING = 108;
