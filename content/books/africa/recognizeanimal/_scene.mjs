import { PLACES, SPEAKER } from './_layout.mjs';

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="music.listenandrecognize" iterations="6">
      <positions>${PLACES.map(({ x, y }) => `<position left="${x}" top="${y}"/>`).join('')}</positions>
      <soundbutton left="${SPEAKER.x}" top="${SPEAKER.y}" width="${SPEAKER.size}" height="${SPEAKER.size}">{{id}}/soundbutton.png</soundbutton>
      <puzzles>
        <puzzle numobjects="3"/><puzzle numobjects="3"/><puzzle numobjects="4"/>
        <puzzle numobjects="3"/><puzzle numobjects="4"/><puzzle numobjects="4"/>
      </puzzles>
      <part name="page/playbutton"/>
      <part name="page/sounds"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
