import { BALL, COLOURS, EQUALS, GIVEN, HOLE, HOMES, RESULT, ROWS } from './_layout.mjs';

const operation = (y) =>
  `<operation operatorax="${GIVEN}" operatoray="${y}" operatorbx="${HOLE}" operatorby="${y}" resultx="${RESULT}" resulty="${y}"/>`;

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="paintandcolor.coloraddition" iterations="5">
      <initialpositions>${HOMES.map(([x, y]) => `<position x="${x}" y="${y}"/>`).join('')}</initialpositions>
      <colors values="${COLOURS.join(',')}"/>
      <operations>${ROWS.map(operation).join('')}</operations>
      <image width="${BALL}" height="${BALL}">{{id}}/ball.png</image>
      <shine width="${BALL}" height="${BALL}">{{id}}/shine.png</shine>
      <part name="page/checkbutton"/>
      <part name="page/character" animal="caballo" left="165" top="850" scale="0.08" flip="true"/>
      <part name="page/sounds" common="snap completed"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
