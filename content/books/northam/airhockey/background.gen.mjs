// A rink on the snow below the peaks, with a net at each end and a bear by each net. The ice, the boards and the
// nets are drawn where the game's walls are.
import { AREA, BEARS, ice, toPage } from './_rink.mjs';

const BOARD = 18; // the boards' width on the page, outside the ice

function rink() {
  const box = ice();
  const corner = toPage(box.left, box.top), far = toPage(box.right, box.bottom);
  const [left, top, right, bottom] = [corner.x, corner.y, far.x, far.y];
  const height = bottom - top;
  const middle = toPage(box.middle, 0).x;
  const unit = toPage(1, 0).x - toPage(0, 0).x;
  // Where the ice ends and a goal's mouth begins: the edges of the game's area.
  const goalLines = [toPage(0, 0).x, toPage(AREA.width, 0).x];
  const centre = (top + bottom) / 2;
  const net = (from, to, color) => `
    <rect x="${Math.min(from, to)}" y="${top}" width="${Math.abs(to - from)}" height="${height}" fill="${color}" opacity=".75"/>
    <rect x="${Math.min(from, to)}" y="${top}" width="${Math.abs(to - from)}" height="${height}" fill="url(#net)"/>
    <path d="M${to} ${top}V${bottom}" stroke="${color}" stroke-width="6"/>`;
  const end = (line, sign, color) => `
    <g fill="none" stroke="${color}" stroke-width="6" opacity=".6">
      <path d="M${line} ${centre - 130 * unit}a${130 * unit} ${130 * unit} 0 0 ${sign > 0 ? 1 : 0} 0 ${260 * unit}"/>
      <repeat each="${top + height * 0.22} ${bottom - height * 0.22}">
        <circle cx="${line + sign * 330 * unit}" cy="{{item}}" r="${52 * unit}"/>
        <circle cx="${line + sign * 330 * unit}" cy="{{item}}" r="5" fill="${color}"/>
      </repeat>
    </g>`;
  return `
    <part name="kit/box" x="${middle}" y="${centre + 16}" width="${right - left + 2 * BOARD + 24}" height="${height + 2 * BOARD + 20}"
          radius="40" fill="{{ink}}" opacity=".18"/>
    <part name="kit/box" x="${middle}" y="${centre + 5}" width="${right - left + 2 * BOARD}" height="${height + 2 * BOARD}"
          radius="26" fill="{{darker(wood, .2)}}"/>
    <part name="kit/box" x="${middle}" y="${centre}" width="${right - left + 2 * BOARD}" height="${height + 2 * BOARD}"
          radius="26" fill="{{wood}}"/>
    <rect x="${left}" y="${top}" width="${right - left}" height="${height}" rx="8" fill="url(#ice)"/>
    <repeat count="22">
      <path d="M{{random(${left + 40}, ${right - 200})}} {{random(${top + 30}, ${bottom - 30})}}q{{random(40, 90)}} {{random(-30, 30)}} {{random(100, 170)}} {{random(-20, 20)}}"
            fill="none" stroke="#fff" stroke-width="{{random(2, 3.5)}}" stroke-linecap="round" opacity=".75"/>
    </repeat>
    ${net(left, goalLines[0], '{{red}}')}
    ${net(right, goalLines[1], '{{blue}}')}
    ${end(goalLines[0], 1, '{{red}}')}
    ${end(goalLines[1], -1, '{{blue}}')}
    <g fill="none" stroke="{{violet}}" stroke-width="7" opacity=".5">
      <path d="M${middle} ${top}V${centre - 75 * unit}M${middle} ${centre + 75 * unit}V${bottom}"/>
      <circle cx="${middle}" cy="${centre}" r="${110 * unit}"/>
    </g>
    <stock name="snowflake" x="${middle}" y="${centre}" size="${150 * unit}" opacity=".3"/>
    <rect x="${left}" y="${top}" width="${right - left}" height="8" fill="{{ink}}" opacity=".1"/>
    <path d="M${left - BOARD + 20} ${top - BOARD + 6}H${right + BOARD - 20}" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".6"/>`;
}

const bearShadows = () =>
  Object.values(BEARS)
    .map(({ x, y }) => `<part name="kit/shadow" x="${x}" y="${y}" width="180"/>`)
    .join('');

export default () => ({
  'background.jpg': `
<svg width="1332" height="960">
  <radialGradient id="ice" r=".75"><stop stop-color="#f7fdff"/><stop offset="1" stop-color="#bfe5f7"/></radialGradient>
  <pattern id="net" width="14" height="14" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">
    <path d="M0 0H14M0 0V14" stroke="#fff" stroke-width="3"/>
  </pattern>
  <part name="nature/landscape" sun="1010">
    <part name="nature/mountain" x="330" y="330" width="700" height="300"/>
    <part name="nature/mountain" x="760" y="320" width="560" height="230" color="#b4c3ea"/>
    <part name="nature/mountain" x="1120" y="330" width="640" height="320" color="#9dadde" flip="true"/>
    <part name="nature/treeline" x="0" y="318" height="56" pines="true" color="#9cc0d2"/>
    <part name="nature/hill" line="300 316 306 322 300" color="#eef6fd" to="#d4e6f7" rim="#fff"/>
    <part name="nature/ground" top="700" shade="#3a6ad0" pebbles="#d3e3f5"/>
    <repeat each="70 1262">
      <part name="nature/pine" x="{{item}}" y="470" scale=".42" snow="true" color="#4a9c8c"/>
    </repeat>
    <repeat each="52 1290">
      <part name="nature/pine" x="{{item}}" y="650" scale=".55" snow="true" color="#2f8a78"/>
    </repeat>
    ${rink()}
    ${bearShadows()}
    <part name="nature/rock" x="1020" y="820" scale=".55" cap="#fff" color="#9aa6c8"/>
    <stock name="snowman-without-snow" x="360" y="850" size="96" anchor="bottom"/>
    <repeat count="50"><circle cx="{{random(1332)}}" cy="{{random(260)}}" r="{{random(2, 4.5)}}" fill="#fff" fill-opacity=".8"/></repeat>
  </part>
</svg>`,
});

