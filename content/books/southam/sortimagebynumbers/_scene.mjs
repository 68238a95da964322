import { LABEL, PICTURE, PUZZLES, SCENES } from './_strips.mjs';

// The character stands on the ground of the page; its place is given on the game's area, which is lower than the page's middle.
export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="sortandclassify.sortimagebynumbers" iterations="5" left="${PICTURE.x + 100}" top="${PICTURE.y + 50}">
      <backgrounds mask="{{id}}/mask.png">${Object.keys(SCENES).map((name) => `<background>{{id}}/${name}.jpg</background>`).join('')}</backgrounds>
      <textstyle font="Nunito-Black" fontsize="${LABEL.size}" left="0" top="${LABEL.top}" fontcolor="{{ink}}"/>
      <puzzles>${PUZZLES.map((labels) => `<puzzle>${labels}</puzzle>`).join('')}</puzzles>
      <part name="page/character" animal="jaguar" left="1165" top="${845 - (PICTURE.y + 50 - 480)}" scale="0.075"/>
      <part name="page/sounds" common="snap completed"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
