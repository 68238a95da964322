// What the page, its pictures and the bodies agree on: each block's size and shape, and where it lies in the menu.
export const BLOCKS = [
  { name: 'plank', width: 220, height: 48, color: '#e8504a', y: -280 },
  { name: 'cube', width: 92, height: 92, color: '#38b0ec', y: -175, x: -55 },
  { name: 'pillar', width: 48, height: 150, color: '#a678e8', y: -145, x: 75 },
  { name: 'roof', width: 120, height: 100, color: '#ffb300', y: -20, outline: true },
  { name: 'arch', width: 170, height: 96, color: '#3cb44b', y: 105, outline: true },
  { name: 'wheel', width: 96, height: 96, color: '#ff8a3d', y: 240, radius: 48 },
];
export const MENU = { width: 270, height: 700, left: 145, top: 490 };
