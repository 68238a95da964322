// The page, with each level's towers stacked into positions.
import { blocks, pictureSize } from './_blocks.mjs';
import { levels } from './_levels.mjs';

const ground = 812;
const backstop = 750; // rocks here keep a chest that is shoved along within reach of the next shot
const skin = 0.45; // bodies at rest lie this far apart

const attributes = (values) =>
  Object.entries(values).filter(([, value]) => value !== undefined).map(([name, value]) => `${name}="${value}"`).join(' ');

// A target's body is 90 by 70, and lies 5 right of and 5 above its position.
const chestAt = (x, floor) =>
  `<item enemy="1" left="${x - 5}" top="${floor - 30}" bodytype="dynamic" density="1" friction="0.8" bounce="0.1"/>`;

function blockAt(name, x, floor) {
  const { width, height, bodytype = 'dynamic', density, friction, bounce = 0.05, audio } = blocks[name];
  const body = { halfwidth: width / 2, halfheight: height / 2, bodytype, density, friction, bounce, audio };
  return `<item ${attributes({ left: x, top: floor - height / 2, ...pictureSize(blocks[name]), ...body })}>{{id}}/${name}.png</item>`;
}

/** Adds a storey's items to the list and returns the y of its top. */
function stack(storey, x, floor, items) {
  if (typeof storey === 'number') return floor - storey;
  if (Array.isArray(storey)) return storey.reduce((top, next) => stack(next, x, top, items), floor);
  if (storey.pitch) {
    const middle = (storey.storeys.length - 1) / 2;
    return Math.min(...storey.storeys.map((next, i) => stack(next, x + (i - middle) * storey.pitch, floor, items)));
  }
  items.push(storey === 'chest' ? chestAt(x, floor - skin) : blockAt(storey, x, floor - skin));
  return floor - skin - (storey === 'chest' ? 70 : blocks[storey].height);
}

function puzzle([distance, towers]) {
  const items = [];
  stack(['rock', 'rock'], backstop, ground, items);
  for (const [x, storeys] of Object.entries(towers)) stack(storeys, Number(x), ground, items);
  return `<puzzle left="${distance}">${items.join('')}</puzzle>`;
}

export default () => `
<part name="page/page" background="">
  <part name="page/game" gamemodule="arcade.angrybirds" rewardid="koala" left="0" top="0" actions="onLoad:(startGame)">
    <scenario>
      <item left="666" top="${ground + 50}" width="12000" height="100" deep="0" physics="1" bounce="0.1">{{id}}/floor.png</item>
      <item left="666" top="480" width="1332" height="960" deep="0">{{id}}/sky.jpg</item>
      <item left="750" top="520" width="1500" height="440" deep="0.15">{{id}}/mountains.png</item>
      <item left="850" top="620" width="1700" height="400" deep="0.5">{{id}}/hills.png</item>
      <item left="1000" top="640" width="2000" height="640">{{id}}/ground.png</item>
      <item left="330" top="690" width="160" height="290">{{id}}/slingback.png</item>
      <item left="330" top="690" width="160" height="290" frontgroup="1">{{id}}/slingfront.png</item>
    </scenario>
    <bullet left="330" top="590" width="92" height="92" radius="40" density="3" friction="0.6" bounce="0.3">{{id}}/snowball.png</bullet>
    <rubbers width="12" color="#f0565b" backx="378" backy="584" frontx="284" fronty="590"/>
    <restartbutton width="93" height="93" fromdeviceright="55" fromdevicebottom="55">againbutton.png</restartbutton>
    <puzzles>${levels.map(puzzle).join('')}</puzzles>
    <part name="page/sounds" common="shoot=throw takecard enemyexplosion=chest_opening wood clink knock thud boing">
      <file id="snowballimpact">{{id}}/snowballimpact.mp3</file>
      <repeat count="9"><file id="death{{i + 1}}">{{id}}/chime{{i + 1}}.mp3</file></repeat>
    </part>
  </part>
</part>`;
