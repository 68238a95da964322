// What the page, the pictures and the player agree on: where the picture hangs, the shapes cut out of each picture,
// and where the loose pieces wait. A gap and its piece are both drawn from the one shape given here.
export const PICTURE = { x: 530, y: 480, width: 800, height: 560, frame: 18 };
export const PIECE = 140; // a shape's extent, in units
export const MARGIN = 10; // round a piece's shape, for its rim and shadow
export const HOLE = '#4a2f1b'; // the colour of a gap, as carved into the board
export const RIM = 5; // the cream rim of a piece, which its gap is cut wide enough to take
export const HOMES = [[1050, 300], [1215, 300], [1050, 480], [1215, 480]];

const r = PIECE / 2;
const polygon = (corners, radius, turn = -90) =>
  `M${Array.from({ length: corners }, (_, i) => {
    const angle = ((turn + (360 * i) / corners) * Math.PI) / 180;
    return `${(radius * Math.cos(angle)).toFixed(2)} ${(radius * Math.sin(angle)).toFixed(2)}`;
  }).join('L')}Z`;
const star = () =>
  `M${Array.from({ length: 10 }, (_, i) => {
    const angle = ((-90 + 36 * i) * Math.PI) / 180, radius = i % 2 ? r * 0.48 : r;
    return `${(radius * Math.cos(angle)).toFixed(2)} ${(radius * Math.sin(angle) + 6).toFixed(2)}`;
  }).join('L')}Z`;

// Each outline is centred on the origin and stays within the extent.
export const SHAPES = {
  circle: `M${-r} 0A${r} ${r} 0 1 0 ${r} 0A${r} ${r} 0 1 0 ${-r} 0Z`,
  square: `M${-r * 0.8} ${-r * 0.8}H${r * 0.8}V${r * 0.8}H${-r * 0.8}Z`,
  triangle: polygon(3, r, -90).replace(/Z$/, 'Z'),
  hexagon: polygon(6, r, 0),
  diamond: polygon(4, r, -90),
  star: star(),
  heart: `M0 ${r * 0.95}C${-r * 0.55} ${r * 0.5} ${-r} ${r * 0.1} ${-r} ${-r * 0.3}C${-r} ${-r * 0.8} ${-r * 0.4} ${-r} 0 ${-r * 0.55}C${r * 0.4} ${-r} ${r} ${-r * 0.8} ${r} ${-r * 0.3}C${r} ${r * 0.1} ${r * 0.55} ${r * 0.5} 0 ${r * 0.95}Z`,
  drop: `M0 ${-r}C${r * 0.35} ${-r * 0.45} ${r * 0.8} ${-r * 0.05} ${r * 0.8} ${r * 0.3}A${r * 0.8} ${r * 0.7} 0 0 1 ${-r * 0.8} ${r * 0.3}C${-r * 0.8} ${-r * 0.05} ${-r * 0.35} ${-r * 0.45} 0 ${-r}Z`,
};

// The pictures: a landscape of Africa, its animals, and the shapes cut out of it, at points of the picture.
// A puzzle with more shapes than homes has the rest already in place.
export const PUZZLES = [
  {
    scenery: 'savanna', time: 'day',
    animals: [['girafa', 380, 820, 560], ['elefante', 960, 840, 420]],
    gaps: [['circle', 150, 150], ['star', 400, 140], ['heart', 650, 160], ['square', 270, 400]],
  },
  {
    scenery: 'waterhole', time: 'morning',
    animals: [['zebra', 330, 830, 330], ['leon', 980, 830, 300]],
    gaps: [['triangle', 140, 170], ['hexagon', 390, 150], ['drop', 650, 140], ['circle', 250, 410], ['diamond', 600, 400]],
  },
  {
    scenery: 'oasis', time: 'day',
    animals: [['cocodrilo', 420, 860, 200], ['girafa', 1040, 830, 520]],
    gaps: [['heart', 160, 160], ['square', 420, 150], ['star', 660, 180], ['drop', 180, 410], ['hexagon', 460, 410], ['triangle', 680, 420]],
  },
  {
    scenery: 'rainforest', time: 'day',
    animals: [['gorila', 400, 850, 380], ['mono', 1000, 840, 300]],
    gaps: [['diamond', 150, 160], ['circle', 410, 170], ['heart', 660, 150], ['star', 520, 410]],
  },
  {
    scenery: 'savanna', time: 'sunset',
    animals: [['leon', 340, 840, 320], ['elefante', 960, 850, 440]],
    gaps: [['hexagon', 170, 150], ['triangle', 420, 160], ['square', 660, 150], ['heart', 300, 410], ['circle', 580, 420]],
  },
  {
    scenery: 'waterhole', time: 'day',
    animals: [['zebra', 980, 830, 330], ['girafa', 340, 820, 540]],
    gaps: [['star', 150, 160], ['drop', 400, 150], ['diamond', 650, 170], ['square', 140, 410], ['heart', 420, 420], ['hexagon', 680, 410]],
  },
];

/** Where a point of the picture lies on the game's area. */
export const onArea = ([x, y]) => [PICTURE.x - PICTURE.width / 2 + x, PICTURE.y - PICTURE.height / 2 + y];
