// Where the ring, the wheels and the tools lie, for the page, its pictures and its scenery alike.
export const RING = { x: 610, y: 490, radius: 300, rim: 44 };
export const RING_SIZE = 2 * (RING.radius + RING.rim) + 8;
export const PAPER = RING_SIZE + 30;
export const MENU = { x: 1175, y: 490 };
export const ICON = 104;
export const TOOL_GAP = 122;
export const OPTION = 108;
export const OPTION_GAP = 112;
export const STRIP_RIGHT = -72; // from the menu's middle: where the strips fold into it

export const PAPERS = ['#ffffff', '#fff3c4', '#d8f1ff', '#ffe0ec', '#e3f7d4', '#ffe28a'];
export const PENS = ['#e8453c', '#ff8a3d', '#f2b705', '#45a83a', '#2a93d6', '#8c5ad8', '#ff4f9a', '#3b3355'];
// Diameter and where the pen sits, as a share of the diameter from the middle.
export const WHEELS = [[180, 0.34], [120, 0.38], [240, 0.4], [90, 0.36], [150, 0.42]];
export const WHEEL_COLOURS = ['#38b0ec', '#63c74d', '#ff8a3d', '#a678e8', '#ff6fae'];

export const TOOLS = ['color', 'spirograph', 'paper', 'reset'];
export const toolY = (i) => (i - (TOOLS.length - 1) / 2) * TOOL_GAP;
export const stripWidth = (count) => count * OPTION_GAP + 28;
