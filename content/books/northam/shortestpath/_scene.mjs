import { CELL, COLORS, RACER, RACERS } from './_race.mjs';

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="direction.shortestpath" iterations="5">
      <maze pathcolors="${COLORS.join(',')}" cellsize="${CELL}" maxwidth="1120" maxheight="640"/>
      <objects>${RACERS.map((name) => `<object width="${RACER.width}" height="${RACER.height}">{{id}}/${name}.png</object>`).join('')}</objects>
      <puzzles>
        <puzzle numpaths="3" rows="5" columns="5"/>
        <puzzle numpaths="3" rows="4" columns="6"/>
        <puzzle numpaths="4" rows="5" columns="5"/>
        <puzzle numpaths="3" rows="5" columns="6"/>
        <puzzle numpaths="4" rows="4" columns="5"/>
      </puzzles>
      <part name="page/playbutton"/>
      <part name="page/sounds"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
