import { OBJECTS, BASKET } from './_shop.mjs';

const object = ({ id, name, left, top }) =>
  `<object id="${id}" left="${left}" top="${top}" width="150" height="120"
           userlistimg="{{id}}/${name}.png" userlistwidth="200" userlistheight="160">{{id}}/${name}.png</object>`;

// The list grows from round to round; the time to look at it grows a little too.
export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="memory.shoplist" iterations="5" voices="{{id}}/speech/">
      <objects scale="0.6">${OBJECTS.map(object).join('')}</objects>
      <notebook>
        <objectnumber font="Nunito-Black" fontsize="64" color="{{ink}}"/>
        <listok width="150" height="150">{{id}}/ok.png</listok>
        <listko width="150" height="150">{{id}}/ko.png</listko>
      </notebook>
      <listbackground width="541" height="440">{{id}}/list.png</listbackground>
      <basket left="${BASKET.left}" top="${BASKET.top}"/>
      <puzzles>
        <puzzle expositiontime="4000"/>
        <puzzle expositiontime="5000"/>
        <puzzle expositiontime="5000"/>
        <puzzle expositiontime="6000"/>
        <puzzle expositiontime="6000"/>
      </puzzles>
      <part name="page/checkbutton"/>
      <part name="page/playbutton"/>
      <part name="page/sounds" common="snap"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
