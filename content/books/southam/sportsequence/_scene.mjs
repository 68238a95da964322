import { PLAYERS } from './_players.mjs';

const WIDTH = 170; // of the place where a tap finds a player; its height follows the animal
const player = ({ animal, x, y, flip = false, scale = 0.065 }) => `
  <item animal="${animal}" left="${x}" top="${y}" width="${WIDTH}" height="${Math.round(scale * 2900)}" scale="${scale}"
        flip="${flip ? 1 : 0}" ballleft="${x + (flip ? 60 : -60)}" balltop="${y - 30}" audio="${animal}.mp3"/>`;

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="memory.sportsequence" iterations="4">
      <characters>${PLAYERS.map(player).join('')}</characters>
      <ball left="0" top="0" width="60" height="60">{{id}}/ball.png</ball>
      <puzzles>
        <puzzle sequencelenght="2"/>
        <puzzle sequencelenght="3"/>
        <puzzle sequencelenght="3"/>
        <puzzle sequencelenght="4"/>
      </puzzles>
      <part name="page/playbutton"/>
      <part name="page/sounds"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
