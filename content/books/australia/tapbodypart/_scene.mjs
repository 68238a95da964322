import { PICTURE, PROMPT, PUZZLES, WORDS, standingOf } from './_figures.mjs';

const words = (part) => `<t ${Object.entries(WORDS[part]).map(([language, text]) => `${language}="${text}"`).join(' ')}/>`;

const puzzle = ({ name, part }, standing) => `
  <puzzle animal="${name}" animalleft="${standing.x.toFixed(1)}" animaltop="${standing.y.toFixed(1)}" animalscale="${standing.scale.toFixed(5)}"
          background="{{id}}/${name}.png" backgroundmask="{{id}}/${name}_shape.png"
          backgroundwidth="${PICTURE.side}" backgroundheight="${PICTURE.side}" backgroundleft="${PICTURE.x}" backgroundtop="${PICTURE.y}"
          toucharea="{{id}}/${name}_${part}.png" mask="{{id}}/${name}_${part}_mask.png"
          touchareawidth="${PICTURE.side}" touchareaheight="${PICTURE.side}" toucharealeft="${PICTURE.x}" touchareatop="${PICTURE.y}"
          audiofile="${part}.mp3">
    <text>${words(part)}</text>
  </puzzle>`;

export default ({ yaml, rasterize }) => {
  const standing = {};
  for (const { name } of PUZZLES) standing[name] ??= standingOf(yaml, rasterize, name);
  return `
  <part name="page/page">
    <part name="page/game" gamemodule="nature.tapbodypart" iterations="6" random="1">
      <prompt left="${PROMPT.x}" top="${PROMPT.y}" width="${PROMPT.width}" height="${PROMPT.height}">{{id}}/prompt.png</prompt>
      <textstyle left="${PROMPT.x + 32}" top="${PROMPT.y + 2}" width="${PROMPT.width - 116}" font="Nunito-Black" fontsize="50" color="{{ink}}"/>
      <puzzles>${PUZZLES.map((one) => puzzle(one, standing[one.name])).join('')}</puzzles>
      <part name="page/playbutton"/>
      <part name="page/sounds" common="sparkle"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
};
