import { KEYS, KEY, MARK, ROLL, NOTE } from './_keys.mjs';

const key = ({ name }, i) => `
  <key left="${KEY.left + KEY.step * i}" top="${KEY.top}" width="${KEY.width}" height="${KEY.height}"
       litimage="{{id}}/${name}lit.png" soundfile="{{id}}/${name}.mp3">{{id}}/${name}.png</key>`;

// Two step-by-step songs, the later a little quicker, and one in which the roll moves by itself, slowly.
export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="music.pianola" rewardid="cisne" random="1">
>
      <keys>${KEYS.map(key).join('')}</keys>
      <partituremark left="${MARK.left}" top="${MARK.top}" width="${MARK.width}" height="${MARK.height}">{{id}}/mark.png</partituremark>
      <partiture left="${ROLL.autoplayStart}" top="${ROLL.top}" blackdistance="${ROLL.beat}" showfrom="${ROLL.from}" showto="${ROLL.to}">
        ${KEYS.map(({ name }) => `<note width="${NOTE}" height="${NOTE}">{{id}}/${name}note.png</note>`).join('')}
      </partiture>
      <progressbar left="666" fromdevicetop="56" rotation="0"/>
      <scoremessage font="Nunito-Black" fontsize="54" verygoodcolor="#ffd54a" welldonecolor="#63c74d" notbadcolor="#38b0ec" wrongcolor="#f0564a"/>
      <finalmessage font="Nunito-Black" fontsize="110" stroke="6" color="#ffd54a"/>
      <puzzles>
        <puzzle tempo="30" autoplay="0"/>
        <puzzle tempo="22" autoplay="0"/>
        <puzzle tempo="3" autoplay="1"/>
      </puzzles>
      <part name="page/playbutton"/>
      <part name="page/character" animal="cisne" left="150" top="846" scale="0.07"/>
      <part name="page/sounds"/>
    </part>
  </part>`;
