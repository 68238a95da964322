// Where the mandala lies, and its tools, for the page, its pictures and its scenery alike.
import { PAPER_TOOL, RESET_TOOL, choice, colourTool } from '../../../_parts/toolsmenu.mjs';

export const MANDALA = { x: 610, y: 490, radius: 320 };
export const SECTOR = 2 * MANDALA.radius + 20; // the square of each sector's paper and mask
export const PAPER = 2 * MANDALA.radius + 56;

const PENS = ['#e8453c', '#ff8a3d', '#ffd23f', '#63c74d', '#38b0ec', '#a678e8', '#ff6fae', '#3b3355'];
const SIZES = [6, 12, 20, 30];

export const TOOLS = [
  colourTool(PENS),
  {
    id: 'pencilsize',
    icon: ['#63c74d', '<path d="M-26 20 L22 -28" stroke="#fff" stroke-width="4" stroke-linecap="round"/><circle cx="-24" cy="-14" r="5" fill="#fff"/><circle cx="-6" cy="4" r="8" fill="#fff"/><circle cx="18" cy="24" r="12" fill="#fff"/>'],
    values: SIZES,
    picture: (_, i) => `size${i}.png`,
  },
  PAPER_TOOL,
  RESET_TOOL,
];
export const SIZE_CHOICES = Object.fromEntries(SIZES.map((size, i) => [`size${i}.png`, choice(`<circle r="${size / 2 + 1}" fill="#3b3355"/>`)]));
