// The forest from above: sandy trails between hedges, and the excavators' depot, laid out from the game's own board.
import { CELL as size, ORIGIN, ROWS as board, cellsOf } from './_board.mjs';

const isHedge = (row, column) => board[row]?.[column] === '#';
const hedges = cellsOf('#');
const onHedges = (draw) =>
  hedges.map(([row, column], i) => `<g transform="translate(${column * size} ${row * size})">${draw(row, column, i)}</g>`).join('');

// A bush on the cell, and smaller ones that join it to its neighbours on the right and below.
function bush(row, column, radius) {
  const [right, below] = [isHedge(row, column + 1), isHedge(row + 1, column)];
  const joins = [[right, 1, 0], [below, 0, 1], [right && below && isHedge(row + 1, column + 1), 1, 1]];
  const lobes = joins.filter(([joined]) => joined).map(([, x, y]) => `<circle cx="${(x * size) / 2}" cy="${(y * size) / 2}" r="${radius - 2}"/>`);
  return `<circle r="${radius}"/>${lobes.join('')}`;
}
const layer = (fill, y, radius) => `<g fill="${fill}" transform="translate(0 ${y})">${onHedges((row, column) => bush(row, column, radius))}</g>`;
const sprig = (row, column, i) =>
  i % 7 === 3
    ? `<part name="nature/bloom" x="7" y="-9" scale=".36" color="${i % 2 ? '#ff8fb5' : '#ffffff'}"/>`
    : '<path d="M-9-7q4 5 8 0M2 2q4 5 8 0" fill="none" stroke="#12604a" stroke-width="2" stroke-linecap="round"/>';

// The depot's yard round its cells, its gate in the middle of the top, and a sign at each end.
const depotCells = cellsOf('D');
const depot = {
  top: Math.min(...depotCells.map(([row]) => row)) * size,
  bottom: Math.max(...depotCells.map(([row]) => row)) * size,
  left: Math.min(...depotCells.map(([, column]) => column)) * size,
  right: Math.max(...depotCells.map(([, column]) => column)) * size,
};
// From the middle of the first cell to that of the last: the hedges round the edge cover the rest.
const sand = { width: (board[0].length - 1) * size, height: (board.length - 1) * size };
const gate = `M${(depot.left + depot.right) / 2 - 24} ${depot.top - 18}h48`;

export default () => ({
  'background.jpg': `<svg width="1332" height="960">
    <rect width="1332" height="960" fill="#1c6b4a"/>
    <repeat count="63">
      <part name="nature/foliage" x="{{i % 9 * 165 + random(-30, 30)}}" y="{{floor(i / 9) * 155 + random(-20, 20)}}" width="220" height="190"
            color="{{mix('#1f7d54', '#3fae7a', random())}}"/>
    </repeat>
    <rect width="1332" height="960" fill="#0b4440" opacity=".45"/>
    <part name="nature/leaves" x="1310" y="980" scale="1.2"/><part name="nature/leaves" x="30" y="1010"/>
    <repeat each="{{[[330, 46], [760, 40], [250, 915], [640, 918], [962, 820], [1270, 560]]}}">
      <stock name="{{i % 2 ? 'butterfly' : 'hibiscus'}}" x="{{item[0]}}" y="{{item[1]}}" size="52"/>
    </repeat>
    <g transform="translate(${ORIGIN.x} ${ORIGIN.y})">
      <rect width="${sand.width}" height="${sand.height}" fill="#fbe7b2"/>
      <repeat count="160"><ellipse cx="{{random(${sand.width})}}" cy="{{random(${sand.height})}}" rx="{{random(2, 4)}}" ry="1.8" fill="#efd394"/></repeat>
      <g opacity=".12">${layer('#3b3355', 6, 21)}</g>${layer('#0f5546', 2, 20)}${layer('#1d7a5c', -2, 19)}${layer('#278b66', -6, 12)}${onHedges(sprig)}
      <stock name="parrot" x="56" y="346" size="84" anchor="bottom" flip="true"/><stock name="monkey" x="772" y="346" size="84" anchor="bottom"/>
      <g transform="translate(${depot.left - 17} ${depot.top - 17})">
        <rect y="0" width="${depot.right - depot.left + 34}" height="${depot.bottom - depot.top + 38}" rx="14" fill="#9aa3b8" stroke="{{darker(wood)}}" stroke-width="9"/>
        <rect y="-2" width="${depot.right - depot.left + 34}" height="${depot.bottom - depot.top + 38}" rx="14" fill="none" stroke="{{wood}}" stroke-width="7"/>
      </g>
      <path d="${gate}" stroke="#fff" stroke-width="12"/><path d="${gate}" stroke="{{red}}" stroke-width="12" stroke-dasharray="9.6"/>
      <stock name="wood" x="${depot.left + 12}" y="${depot.top + 10}" size="36"/><stock name="construction" x="${depot.right - 12}" y="${depot.top + 10}" size="36"/>
    </g>
  </svg>`,
});
