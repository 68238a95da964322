// What the page, its pictures and the bodies agree on: each block's size and shape, and where it lies in the menu.
export const BLOCKS = [
  { name: 'plank', width: 220, height: 48, color: '#e8504a', y: -250 },
  { name: 'cube', width: 92, height: 92, color: '#38b0ec', y: -158, x: -55 },
  { name: 'pillar', width: 48, height: 150, color: '#a678e8', y: -130, x: 75 },
  { name: 'roof', width: 120, height: 100, color: '#ffb300', y: -18, outline: true },
  { name: 'arch', width: 170, height: 96, color: '#3cb44b', y: 95, outline: true },
  { name: 'wheel', width: 96, height: 96, color: '#ff8a3d', y: 218, radius: 48 },
];
// The menu stands below the coin bar's corner on every screen, and above the lowest edge that every screen shows.
export const MENU = { width: 270, height: 640, left: 145, top: 522 };
