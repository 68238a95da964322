import { BAR, PLAYERS } from './_players.mjs';

const WIDTH = 170; // of the place where a tap finds a player; its height follows the animal
const player = ({ animal, x, y, flip = false, scale = 0.065 }) => `
  <item animal="${animal}" left="${x}" top="${y}" width="${WIDTH}" height="${Math.round(scale * 2900)}" scale="${scale}"
        flip="${flip ? 1 : 0}" ballleft="${x + (flip ? 60 : -60)}" balltop="${y - 26}" badgetop="${-Math.round(scale * 2900) - 40}"
        audio="${animal}.mp3"/>`;

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="maths.sportsequence" iterations="5" random="1">
      <characters>${PLAYERS.map(player).join('')}</characters>
      <ball left="0" top="0" width="50" height="50">{{id}}/ball.png</ball>
      <bar left="${BAR.x}" top="${BAR.y}" width="${BAR.width}" height="${BAR.height}">{{id}}/seqbg.png</bar>
      <puzzles>
        <puzzle sequencelenght="3"/>
        <puzzle sequencelenght="4"/>
        <puzzle sequencelenght="5"/>
      </puzzles>
      <part name="page/sounds" common="footshoot=kick"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
