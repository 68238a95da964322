// The drawings to colour, each written once: its areas as closed outlines of straight and cubic segments, and the
// ink that is only drawn. The shapes file, the line art and the page are all made from this, so they cannot drift.
// Areas that meet share their edge exactly, one running it backwards, and no two areas overlap.

export const SIZE = 560; // of every line art, and of the frame the outlines are written in
export const INK = '#3b3355';
export const PALETTE = ['#e8453c', '#ff8a3d', '#ffd23f', '#63c74d', '#38b0ec', '#a678e8', '#b0723c', '#9aa3ad'];
const [red, orange, yellow, green, blue, violet, brown, grey] = PALETTE.map((_, i) => i + 1);

// A path: a start point, then ['L', x, y] or ['C', c1x, c1y, c2x, c2y, x, y]; it closes on its start.
const closed = (start, ...segments) => {
  const end = segments.at(-1).slice(-2);
  if (end[0] !== start[0] || end[1] !== start[1]) segments = [...segments, ['L', ...start]];
  return { start, segments };
};
const reversed = (from, segment) => (segment[0] === 'L' ? ['L', ...from] : ['C', segment[3], segment[4], segment[1], segment[2], ...from]);

const circle = (cx, cy, r) => {
  const k = 0.5523 * r;
  return closed([cx, cy - r], ['C', cx + k, cy - r, cx + r, cy - k, cx + r, cy], ['C', cx + r, cy + k, cx + k, cy + r, cx, cy + r],
    ['C', cx - k, cy + r, cx - r, cy + k, cx - r, cy], ['C', cx - r, cy - k, cx - k, cy - r, cx, cy - r]);
};
// A teardrop from its narrow end at `from` to its round end, `length` away at `angle` degrees, `width` across.
const teardrop = ([x, y], angle, length, width) => {
  const a = (angle * Math.PI) / 180, ux = Math.cos(a), uy = Math.sin(a);
  const at = (along, across) => [x + ux * along - uy * across, y + uy * along + ux * across];
  const tip = at(length, 0);
  return closed([x, y], ['C', ...at(length * 0.45, width * 0.55), ...at(length * 1.05, width * 0.6), ...tip],
    ['C', ...at(length * 1.05, -width * 0.6), ...at(length * 0.45, -width * 0.55), x, y]);
};
const polygon = (...points) => closed(points[0], ...points.slice(1).map((p) => ['L', ...p]));

const kite = () => {
  // The tail hangs below the areas, which the game centres: short enough that it ends inside the frame.
  const top = [280, 40], right = [480, 250], bottom = [280, 450], left = [80, 250], mid = [280, 250];
  const [x, y] = bottom;
  return {
    areas: [
      { color: red, path: polygon(top, mid, left) },
      { color: yellow, path: polygon(top, right, mid) },
      { color: blue, path: polygon(mid, right, bottom) },
      { color: green, path: polygon(left, mid, bottom) },
    ],
    ink: [
      `M${x} ${y} C${x - 22} ${y + 22} ${x + 30} ${y + 30} ${x + 10} ${y + 46} S${x - 20} ${y + 54} ${x - 26} ${y + 60}`,
      `M${x - 8} ${y + 24} l-18 -10 l3 20 z`,
      `M${x + 14} ${y + 42} l18 -8 l-2 20 z`,
    ],
  };
};

const balloon = () => {
  const top = [280, 40], bulges = [-190, -95, 0, 95, 190];
  const neck = (b) => [280 + b * 0.22, 392];
  const side = (b) => ['C', 280 + b * 1.45, 40, 280 + b * 1.1, 300, ...neck(b)];
  const colours = [red, yellow, red, yellow];
  const gores = colours.map((color, i) => ({
    color,
    path: closed(top, side(bulges[i]), ['L', ...neck(bulges[i + 1])], reversed(top, side(bulges[i + 1]))),
  }));
  const basket = polygon([236, 446], [324, 446], [316, 520], [244, 520]);
  return {
    areas: [...gores, { color: brown, path: basket }],
    ink: ['M238 392 L244 446', 'M322 392 L316 446', 'M259 392 L266 446', 'M301 392 L294 446'],
  };
};

const fish = () => {
  const nose = [70, 280], join = [410, 280];
  // The body's top and bottom are cut into three bands at the same x, by curves that share their ends.
  const cuts = [[190, 147, 413], [300, 145, 415]]; // x, top y, bottom y
  const divider = ([x, t, b]) => ['C', x + 28, t + 80, x + 28, b - 80, x, b];
  const body = [
    closed(nose, ['C', 90, 180, 150, 150, 190, 147], divider(cuts[0]), ['C', 150, 410, 90, 380, ...nose]),
    closed([190, 147], ['L', 300, 145], divider(cuts[1]), ['L', 190, 413], reversed([190, 147], divider(cuts[0]))),
    closed([300, 145], ['C', 360, 150, 395, 220, ...join], ['C', 395, 340, 360, 410, 300, 415], reversed([300, 145], divider(cuts[1]))),
  ];
  return {
    areas: [
      { color: orange, path: body[0] },
      { color: blue, path: body[1] },
      { color: orange, path: body[2] },
      { color: yellow, path: closed(join, ['C', 450, 240, 480, 190, 520, 160], ['C', 500, 240, 500, 320, 520, 400], ['C', 480, 370, 450, 320, ...join]) },
    ],
    ink: ['M110 250 a14 14 0 1 0 0.1 0', 'M88 318 q22 14 40 2'],
  };
};

const hut = () => ({
  areas: [
    { color: yellow, path: closed([280, 60], ['L', 500, 262], ['C', 420, 288, 140, 288, 60, 262]) },
    {
      color: orange,
      path: closed([120, 296], ['L', 440, 296], ['L', 440, 490], ['L', 326, 490], ['L', 326, 380], ['C', 326, 322, 234, 322, 234, 380], ['L', 234, 490], ['L', 120, 490]),
    },
    { color: brown, path: closed([234, 490], ['L', 234, 380], ['C', 234, 322, 326, 322, 326, 380], ['L', 326, 490]) },
  ],
  ink: ['M280 60 L200 268', 'M280 60 L360 268', 'M280 60 L280 275', 'M150 340 h40 M150 360 h30 M380 420 h40 M390 440 h30'],
});

const flower = () => {
  const centre = [280, 200];
  const petals = [-60, 0, 60, 120, 180, 240].map((angle) => {
    const a = (angle * Math.PI) / 180;
    return { color: red, path: teardrop([centre[0] + 64 * Math.cos(a), centre[1] + 64 * Math.sin(a)], angle, 112, 76) };
  });
  return {
    areas: [
      { color: yellow, path: circle(...centre, 54) },
      ...petals,
      { color: green, path: polygon([272, 262], [288, 262], [290, 540], [270, 540]) },
      { color: green, path: teardrop([290, 470], -35, 150, 70) },
    ],
    ink: ['M258 190 a6 6 0 1 0 0.1 0', 'M302 190 a6 6 0 1 0 0.1 0', 'M262 218 q18 14 36 0'],
  };
};

const caterpillar = () => {
  const ys = [318, 292, 280, 292, 318, 300];
  const areas = ys.map((y, i) => ({ path: circle(60 + 88 * i, y, 43) }));
  return {
    areas,
    ink: ['M490 262 q-8 -50 -30 -62', 'M510 262 q10 -50 36 -58', 'M482 292 a6 6 0 1 0 0.1 0', 'M510 292 a6 6 0 1 0 0.1 0',
      'M484 316 q14 12 28 0', ...ys.slice(0, 5).map((y, i) => `M${50 + 88 * i} ${y + 43} l-4 20 M${72 + 88 * i} ${y + 42} l4 20`)],
  };
};

const bunting = () => {
  const string = (x) => 150 + 0.0016 * (x - 280) ** 2 * -1 + 70; // a sag, lowest in the middle
  const flags = [0, 1, 2, 3, 4, 5].map((i) => {
    const left = 18 + 90 * i, right = left + 80;
    return { path: polygon([left, string(left)], [right, string(right)], [(left + right) / 2, string((left + right) / 2) + 150]) };
  });
  const along = Array.from({ length: 70 }, (_, i) => `${4 + 8 * i} ${string(4 + 8 * i).toFixed(1)}`);
  return { areas: flags, ink: [`M${along.join(' L')}`] };
};

// Copy drawings first, then the series; `series` is how many areas open the pattern.
export const DRAWINGS = [
  { id: 'kite', ...kite() },
  { id: 'fish', ...fish() },
  { id: 'caterpillar', series: 3, ...caterpillar() },
  { id: 'hut', ...hut() },
  { id: 'balloon', ...balloon() },
  { id: 'bunting', series: 2, ...bunting() },
  { id: 'flower', ...flower() },
];

// The game centres the areas' box, as sampled, on the middle of the line art; so the frame is moved to put it there.
const SUBDIVISIONS = 5;
const shiftOf = ({ areas }) => {
  const xs = [], ys = [];
  for (const { path } of areas) {
    let [x0, y0] = path.start;
    xs.push(x0), ys.push(y0);
    for (const s of path.segments) {
      if (s[0] === 'C')
        for (let i = 1; i <= SUBDIVISIONS; ++i) {
          const t = i / (SUBDIVISIONS + 1), u = 1 - t;
          xs.push(u ** 3 * x0 + 3 * u * u * t * s[1] + 3 * u * t * t * s[3] + t ** 3 * s[5]);
          ys.push(u ** 3 * y0 + 3 * u * u * t * s[2] + 3 * u * t * t * s[4] + t ** 3 * s[6]);
        }
      [x0, y0] = s.slice(-2);
      xs.push(x0), ys.push(y0);
    }
  }
  return [SIZE / 2 - (Math.min(...xs) + Math.max(...xs)) / 2, SIZE / 2 - (Math.min(...ys) + Math.max(...ys)) / 2];
};

// The shapes file: a white area a shape, with the palette id that it wants when it is copied.
export const shapesOf = (drawing) => {
  const [dx, dy] = shiftOf(drawing);
  const moved = (numbers) => numbers.map((n, i) => n + (i % 2 ? dy : dx));
  return drawing.areas.map(({ color, path }) => {
    const records = [{ fill: [255, 255, 255] }];
    if (!drawing.series && color) records.push({ colorId: color });
    let from = path.start;
    for (const segment of path.segments) {
      const to = segment.slice(-2);
      const numbers = segment[0] === 'L' ? [...from, ...to] : [...from, ...segment.slice(1)];
      records.push(segment[0] === 'L' ? { line: moved(numbers) } : { bezier: moved(numbers) });
      from = to;
    }
    return records;
  });
};

const svgPath = ({ start, segments }) => `M${start.join(' ')} ${segments.map((s) => s.join(' ')).join(' ')} Z`;

export const lineArtOf = (drawing) => `
  <svg width="${SIZE}" height="${SIZE}">
    <g transform="translate(${shiftOf(drawing).join(' ')})" fill="none" stroke="${INK}" stroke-width="9" stroke-linejoin="round" stroke-linecap="round">
      ${drawing.areas.map(({ path }) => `<path d="${svgPath(path)}"/>`).join('')}
      ${drawing.ink.map((d) => `<path d="${d}" stroke-width="6"/>`).join('')}
    </g>
  </svg>`;
