// The board of the operation puzzle: the picture in its frame, the result tiles that cover it in a grid, the homes of
// the operation tiles and the pictures' subjects. The scene gives them to the game and the pictures share the sizes.
export const PICTURE = { x: 480, y: 450, width: 470, height: 350 };
export const TILE = { width: PICTURE.width / 2, height: PICTURE.height / 2 };
export const PLACES = [[-1, -1], [1, -1], [-1, 1], [1, 1]].map(([dx, dy]) => [
  PICTURE.x + (dx * TILE.width) / 2,
  PICTURE.y + (dy * TILE.height) / 2,
]);
export const HOMES = [[900, 350], [1150, 350], [900, 560], [1150, 560]];
// Each picture: its sky and ground, and what stands in it (stock name, x, y of its foot, size).
export const PICTURES = {
  panda: { sky: '#bfe6f2', ground: '#8cc65a', things: [], bamboo: true, animal: ['panda', -70, 150, 230] },
  tiger: { sky: '#ffe2a8', ground: '#c7b04a', things: [['tiger', 20, 150, 190], ['mount-fuji', -150, 40, 150]] },
  rooster: { sky: '#cfeefc', ground: '#9bd06a', things: [['rooster', -70, 150, 200], ['chicken', 110, 150, 120], ['sunflower', 185, 120, 110]] },
  koi: { sky: '#6fc2ea', ground: '#3f8fc9', things: [['tropical-fish', -90, 60, 130], ['fish', 90, 120, 120], ['lotus', 150, 20, 90]] },
  shrine: { sky: '#ffd6e4', ground: '#a7c76a', things: [['shinto-shrine', -40, 150, 220], ['cherry-blossom', 150, 100, 90], ['red-paper-lantern', 140, -40, 80]] },
  dragon: { sky: '#c9d8ff', ground: '#7fbf78', things: [['dragon', -30, 150, 220], ['kite', 160, -20, 100]] },
};
export const TEXT = { size: 76 };
