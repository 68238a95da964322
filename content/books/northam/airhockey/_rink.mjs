// The rink: its walls and goals in the game's own units, and where the page sets the game down. The scene hands
// these to the game and its player, and the background paints its boards and nets from the same numbers.

// The game's area, as every game has it, and its middle on the page. Smaller than the page, so that the lake and
// the two bears are seen round it.
export const AREA = { width: 1332, height: 960 };
export const PLACE = { left: 666, top: 480, scale: 0.66 };

// Unseen walls, by their top-left corners. A puck that reaches a goal's wall has gone into its net.
export const WALLS = {
  leftgoal: { left: -100, top: 0, width: 20, height: 960 },
  rightgoal: { left: 1412, top: 0, width: 20, height: 960 },
  topwall: { left: -100, top: 156, width: 1433, height: 20 },
  bottomwall: { left: -100, top: 788, width: 1433, height: 20 },
};
// The child's pusher stays right of this.
export const CHILDS_HALF = 700;

// Off the ice, in the page's units: the bears on the near bank, each by its own goal, and the score on its board.
export const BEARS = {
  computer: { animal: 'oso', x: 130, y: 848, size: 0.072, flip: true },
  child: { animal: 'osopolar', x: 1220, y: 848, size: 0.062 },
};
export const SCORES = { boardFromTop: 44, fromTop: 2, size: 60, apart: 62 };

/** Where a point of the game's area lies on the page, and back. */
export const toPage = (x, y) => ({
  x: PLACE.left + (x - AREA.width / 2) * PLACE.scale,
  y: PLACE.top + (y - AREA.height / 2) * PLACE.scale,
});
export const toGame = (x, y) => ({
  x: AREA.width / 2 + (x - PLACE.left) / PLACE.scale,
  y: AREA.height / 2 + (y - PLACE.top) / PLACE.scale,
});

/** The open ice between the walls, goal mouths included, and the centre line, in the game's units. */
export function ice() {
  const { leftgoal, rightgoal, topwall, bottomwall } = WALLS;
  const box = {
    left: leftgoal.left + leftgoal.width,
    right: rightgoal.left,
    top: topwall.top + topwall.height,
    bottom: bottomwall.top,
  };
  return { ...box, middle: (box.left + box.right) / 2 };
}

export const wallsXml = () =>
  Object.entries(WALLS)
    .map(([name, { left, top, width, height }]) => `<${name} left="${left}" top="${top}" width="${width}" height="${height}"/>`)
    .join('');
