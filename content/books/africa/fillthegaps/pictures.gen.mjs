import { HOLE, MARGIN, PICTURE, PIECE, PUZZLES, RIM, SHAPES } from './_gaps.mjs';

// Each picture is painted once; its board shows the gaps carved into it, as large as the pieces with their rims, and each piece is what the picture shows
// inside that gap's shape, so a piece always fits its own gap exactly. Twice as many pixels as units, but for the board,
// which is shown one at a time and nearly fills the screen: it has as many as the largest screen shows of it, 1.6 to a
// unit, and so takes two thirds of the memory.
const { width, height, frame } = PICTURE;
const BOARD_DENSITY = 1.6;
const side = PIECE + 2 * MARGIN;
const at = ([shape, x, y]) => `<path d="${SHAPES[shape]}" transform="translate(${x} ${y})"/>`;

const scene = ({ scenery, time, animals }) => `
  <svg width="${width * 2}" height="${height * 2}" viewBox="0 0 ${width} ${height}">
    <g transform="scale(${width / 1332} ${height / 960})">
      <part name="scenery/${scenery}" time="${time}" foreground="false"/>
      ${animals.map(([name, x, y, size]) => `<animal name="${name}" x="${x}" y="${y}" size="${size}"/>`).join('')}
    </g>
  </svg>`;

const board = (puzzle, painted) => `
  <svg width="${Math.round((width + 2 * frame) * BOARD_DENSITY)}" height="${Math.round((height + 2 * frame) * BOARD_DENSITY)}" viewBox="${-frame} ${-frame} ${width + 2 * frame} ${height + 2 * frame}">
    <rect x="${-frame}" y="${-frame + 4}" width="${width + 2 * frame}" height="${height + 2 * frame - 4}" rx="26" fill="{{ink}}" opacity=".25"/>
    <rect x="${-frame}" y="${-frame}" width="${width + 2 * frame}" height="${height + 2 * frame - 6}" rx="26" fill="{{wood}}"/>
    <rect x="${-frame / 2}" y="${-frame / 2}" width="${width + frame}" height="${height + frame}" rx="18" fill="{{darker(wood)}}"/>
    <image href="${painted}" x="0" y="0" width="${width}" height="${height}"/>
    <g fill="none" stroke="{{cream}}" stroke-width="${RIM + 6}" stroke-linejoin="round">${puzzle.gaps.map(at).join('')}</g>
    <g fill="${HOLE}" stroke="${HOLE}" stroke-width="${RIM}" stroke-linejoin="round">${puzzle.gaps.map(at).join('')}</g>
  </svg>`;

// The piece's own part of the picture, clipped to its shape, with a rim and a shadow beneath.
const piece = ([shape], cutting) => `
  <svg width="${side * 2}" height="${side * 2}" viewBox="${-side / 2} ${-side / 2} ${side} ${side}">
    <clipPath id="shape"><path d="${SHAPES[shape]}"/></clipPath>
    <path d="${SHAPES[shape]}" transform="translate(0 5)" fill="{{ink}}" opacity=".28"/>
    <image href="${cutting}" x="${-PIECE / 2}" y="${-PIECE / 2}" width="${PIECE}" height="${PIECE}" clip-path="url(#shape)"/>
    <path d="${SHAPES[shape]}" fill="none" stroke="{{cream}}" stroke-width="${RIM}" stroke-linejoin="round"/>
  </svg>`;

const dataUrl = (png) => `data:image/png;base64,${Buffer.from(png).toString('base64')}`;

export default async ({ rasterize, load }) => {
  const sharp = (await load('sharp')).default;
  const made = {};
  for (const [n, puzzle] of PUZZLES.entries()) {
    const painted = rasterize(scene(puzzle));
    const png = painted.asPng();
    made[`board${n + 1}.png`] = board(puzzle, dataUrl(png));
    for (const gap of puzzle.gaps) {
      const [shape, x, y] = gap;
      const region = { left: (x - PIECE / 2) * 2, top: (y - PIECE / 2) * 2, width: PIECE * 2, height: PIECE * 2 };
      const cutting = await sharp(Buffer.from(png)).extract(region).png().toBuffer();
      made[`piece${n + 1}${shape}.png`] = piece(gap, dataUrl(cutting));
    }
  }
  return made;
};
