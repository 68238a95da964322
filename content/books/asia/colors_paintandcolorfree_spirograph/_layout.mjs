// Where the ring, the wheels and the tools lie, for the page, its pictures and its scenery alike.
import { PAPER_TOOL, RESET_TOOL, choice, colourTool } from '../../../_parts/toolsmenu.mjs';

export const RING = { x: 610, y: 490, radius: 300, rim: 44 };
export const RING_SIZE = 2 * (RING.radius + RING.rim) + 8;
export const PAPER = RING_SIZE + 30;

const PENS = ['#e8453c', '#ff8a3d', '#f2b705', '#45a83a', '#2a93d6', '#8c5ad8', '#ff4f9a', '#3b3355'];
// Diameter and where the pen sits, as a share of the diameter from the middle.
const WHEELS = [[180, 0.34], [120, 0.38], [240, 0.4], [90, 0.36], [150, 0.42]];
const WHEEL_COLOURS = ['#38b0ec', '#63c74d', '#ff8a3d', '#a678e8', '#ff6fae'];

export const TOOLS = [
  colourTool(PENS),
  {
    id: 'spirograph',
    icon: ['#63c74d', '<circle r="30" fill="none" stroke="#fff" stroke-width="6"/><circle cx="10" r="16" fill="#fff" fill-opacity="0.8"/><circle cx="18" r="4" fill="#63c74d"/>'],
    values: WHEELS.map((wheel) => wheel.join(',')),
    picture: (_, i) => `wheelchoice${i}.png`,
  },
  PAPER_TOOL,
  RESET_TOOL,
];
export const WHEEL_CHOICES = Object.fromEntries(
  WHEELS.map(([diameter, share], i) => {
    const r = 16 + (diameter / 240) * 28;
    const wheel = `<circle r="${r}" fill="${WHEEL_COLOURS[i]}" stroke="#3b3355" stroke-width="3"/><circle cx="${(share * 2 * r).toFixed(1)}" r="4.5" fill="#3b3355"/>`;
    return [`wheelchoice${i}.png`, choice(wheel)];
  }),
);
