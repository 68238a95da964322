// The layout, the outline picture and the masks of each grid, all from one set of cuts.
const picture = { width: 960, height: 679 };
// On the board. At full size the frame that the board draws round it ends at y 855, which the widest screens still show.
const centre = { left: 621.5, top: 489.5 };
const tray = { left: -58, width: 181, slot: 150, piece: { width: 166, height: 134 } };
const grids = [[2, 2], [3, 3], [4, 4], [6, 4], [7, 5]];

// A piece snaps from half its height away, so taller tabs would let it reach a neighbour's place.
const tabShare = 0.21;
// Each mask laps over its neighbours' by this much, or the board would shine through the soft edges.
const lap = 1.5;

// Three curves of three points each: [along the edge from its middle, out from the edge], in tab heights.
const tabStart = [-0.62, 0];
const tabCurves = [
  [-0.2, 0], [-0.24, 0.2], [-0.4, 0.42],
  [-0.78, 1.19], [0.78, 1.19], [0.4, 0.42],
  [0.24, 0.2], [0.2, 0], [0.62, 0],
];

/** The path on from corner a to corner b, with a tab that stands out by `bulge`; none when that is [0, 0]. */
function edge(a, b, bulge) {
  const size = Math.hypot(...bulge);
  const length = Math.hypot(b[0] - a[0], b[1] - a[1]);
  const at = ([along, out]) =>
    [0, 1].map((k) => ((a[k] + b[k]) / 2 + ((b[k] - a[k]) / length) * along * size + bulge[k] * out).toFixed(2));
  return `${size ? `L${at(tabStart)}C${tabCurves.map(at).join(' ')}` : ''}L${b}`;
}

/** The tabs of a row all point one way and those of the next the other, and so with columns: no piece grows twice. */
function cutPiece(column, row, columns, rows) {
  const [width, height] = [picture.width / columns, picture.height / rows];
  const tab = tabShare * Math.min(width, height);
  const sideways = (line) => (line % columns ? (row % 2 ? -tab : tab) : 0);
  const upright = (line) => (line % rows ? (column % 2 ? tab : -tab) : 0);
  const [left, top, right, bottom] = [column * width, row * height, (column + 1) * width, (row + 1) * height];
  const path = [
    `M${left},${top}`,
    edge([left, top], [right, top], [0, upright(row)]),
    edge([right, top], [right, bottom], [sideways(column + 1), 0]),
    edge([right, bottom], [left, bottom], [0, upright(row + 1)]),
    edge([left, bottom], [left, top], [sideways(column), 0]),
  ].join('');

  const from = (side, bulge) => Math.max(0, Math.floor(side + Math.min(0, bulge) - lap - 1));
  const to = (side, bulge, end) => Math.min(end, Math.ceil(side + Math.max(0, bulge) + lap + 1));
  const [x, y] = [from(left, sideways(column)), from(top, upright(row))];
  return {
    path: `${path}Z`,
    x,
    y,
    width: to(right, sideways(column + 1), picture.width) - x,
    height: to(bottom, upright(row + 1), picture.height) - y,
  };
}

const mask = ({ path, x, y, width, height }) => `
  <svg width="${width}" height="${height}" viewBox="${x} ${y} ${width} ${height}">
    <rect x="${x}" y="${y}" width="${width}" height="${height}"/>
    <path d="${path}" fill="#fff" stroke="#fff" stroke-width="${2 * lap}"/>
  </svg>`;

const outlines = (pieces) => `
  <svg width="${picture.width}" height="${picture.height}">
    <path d="${pieces.map(({ path }) => path).join('')}" fill="none" stroke="{{darker(wood)}}" stroke-width="4"/>
  </svg>`;

const item = ({ x, y, width, height }) =>
  `<item left="${x + width / 2}" top="${y + height / 2}" width="${width}" height="${height}"/>`;

function layout(columns, rows, pieces) {
  const scale = Math.min(...pieces.flatMap(({ width, height }) => [tray.piece.width / width, tray.piece.height / height]));
  const area = `left="${centre.left}" top="${centre.top}" width="${picture.width}" height="${picture.height}"`;
  return `
    <layout>
      <puzzle ${area} columns="${columns}" rows="${rows}" initscale="${scale.toFixed(2)}" piecewidth="${tray.slot}">
        <outlines ${area}>outlines${columns}x${rows}.png</outlines>
        <pieces>${pieces.map(item).join('')}</pieces>
      </puzzle>
      <piecesbox left="${tray.left}" width="${tray.width}"/>
    </layout>`;
}

function filesOf([columns, rows]) {
  const grid = `${columns}x${rows}`;
  const pieces = Array.from({ length: columns * rows }, (_, i) => cutPiece(i % columns, Math.floor(i / columns), columns, rows));
  return [
    [`layouts/layout${grid}.xml`, layout(columns, rows, pieces)],
    [`layouts/outlines${grid}.png`, outlines(pieces)],
    // The first mask belongs to the last item.
    ...pieces.map((piece, i) => [`masks/${grid}/mask${pieces.length - i}.png`, mask(piece)]),
  ];
}

export default () => Object.fromEntries(grids.flatMap(filesOf));
