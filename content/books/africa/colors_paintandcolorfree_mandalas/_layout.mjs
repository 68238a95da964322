// Where the mandala and its tools lie, for the page, its pictures and its scenery alike.
export const MANDALA = { x: 610, y: 490, radius: 320 };
export const SECTOR = 2 * MANDALA.radius + 20; // the square of each sector's paper and mask
export const PAPER = 2 * MANDALA.radius + 56;
export const MENU = { x: 1175, y: 490 };
export const ICON = 104;
export const TOOL_GAP = 122;
export const OPTION = 108;
export const OPTION_GAP = 112;
export const STRIP_RIGHT = -72; // from the menu's middle: where the strips fold into it

export const PAPERS = ['#ffffff', '#fff3c4', '#d8f1ff', '#ffe0ec', '#e3f7d4', '#ffe28a'];
export const PENS = ['#e8453c', '#ff8a3d', '#ffd23f', '#63c74d', '#38b0ec', '#a678e8', '#ff6fae', '#3b3355'];
export const SIZES = [6, 12, 20, 30];

export const TOOLS = ['color', 'pencilsize', 'paper', 'reset'];
export const toolY = (i) => (i - (TOOLS.length - 1) / 2) * TOOL_GAP;
export const stripWidth = (count) => count * OPTION_GAP + 28;
