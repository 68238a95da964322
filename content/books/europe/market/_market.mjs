// What the page, its pictures and the player agree on: the stall's goods and where each lies on its two shelves,
// the basket, and the note on which the list is written.
export const GOODS = ['red-apple', 'banana', 'pear', 'carrot', 'tomato', 'bread', 'cheese-wedge', 'strawberry'];
export const SHELF = { columns: [190, 360, 530, 700], rows: [380, 620], size: 150 };
export const place = (i) => ({ x: SHELF.columns[i % 4], y: SHELF.rows[Math.floor(i / 4)] });

export const BASKET = { x: 1060, y: 720, width: 320, height: 200 };
// Below the control bar, which reaches about 110 down from the top of what is always seen.
export const NOTE = { left: 880, top: 224, width: 360, height: 320 };
export const LINE = { textx: 50, texty: 62, startx: 122, starty: 62, xoffset: 62, yoffset: 98, scale: 0.36 };
