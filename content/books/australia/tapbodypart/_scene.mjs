import { PICTURE, PROMPT, PUZZLES, WORDS, pieceBox, standingOf } from './_figures.mjs';

const words = (part) => `<t ${Object.entries(WORDS[part]).map(([language, text]) => `${language}="${text}"`).join(' ')}/>`;

// The part's pieces, one on each of its bones, each where it lies in the picture: the first is the puzzle's hit area,
// the others follow it.
const place = ({ x, y, width, height }) => [PICTURE.x - PICTURE.side / 2 + x + width / 2, PICTURE.y - PICTURE.side / 2 + y + height / 2];
const hitArea = (name, part, bone, box) => {
  const [left, top] = place(box);
  return `toucharea="{{id}}/${name}_${part}_${bone}.png" mask="{{id}}/${name}_${part}_${bone}_mask.png" touchareabone="${bone}"
          touchareawidth="${box.width}" touchareaheight="${box.height}" toucharealeft="${left}" touchareatop="${top}"`;
};
const area = (name, part, bone, box) => {
  const [left, top] = place(box);
  return `
    <area bone="${bone}" left="${left}" top="${top}" width="${box.width}" height="${box.height}" mask="{{id}}/${name}_${part}_${bone}_mask.png">{{id}}/${name}_${part}_${bone}.png</area>`;
};

const puzzle = ({ name, part, bones }, standing, yaml) => `
  <puzzle animal="${name}" animalleft="${standing.x.toFixed(1)}" animaltop="${standing.y.toFixed(1)}" animalscale="${standing.scale.toFixed(5)}"
          background="{{id}}/${name}.png" backgroundmask="{{id}}/${name}_shape.png"
          backgroundwidth="${PICTURE.side}" backgroundheight="${PICTURE.side}" backgroundleft="${PICTURE.x}" backgroundtop="${PICTURE.y}"
          ${hitArea(name, part, bones[0], pieceBox(yaml, name, bones[0]))}
          audiofile="${part}.mp3">${bones.slice(1).map((bone) => area(name, part, bone, pieceBox(yaml, name, bone))).join('')}
    <text>${words(part)}</text>
  </puzzle>`;

export default ({ yaml, rasterize }) => {
  const standing = {};
  for (const { name } of PUZZLES) standing[name] ??= standingOf(yaml, rasterize, name);
  return `
  <part name="page/page">
    <part name="page/game" gamemodule="nature.tapbodypart" iterations="6" random="1">
      <prompt left="${PROMPT.x}" top="${PROMPT.y}" width="${PROMPT.width}" height="${PROMPT.height}">{{id}}/prompt.png</prompt>
      <textstyle left="${PROMPT.x + 38}" top="${PROMPT.y + 2}" width="${PROMPT.width - 146}" font="Nunito-Black" fontsize="50" color="{{ink}}"/>
      <puzzles>${PUZZLES.map((one) => puzzle(one, standing[one.name], yaml)).join('')}</puzzles>
      <part name="page/playbutton"/>
      <part name="page/sounds" common="sparkle"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
};
