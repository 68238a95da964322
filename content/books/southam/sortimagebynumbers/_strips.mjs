// What the page, the pictures and the player agree on: the picture that is cut into strips, where it stands, and
// the pictures themselves, each a scene of the forest with its animals spread across it, so that every strip shows
// something of its own.
// Its middle on the page: the game stands 100 to the right of it and 50 below, and low enough to leave the bars
// at the top of a wide screen clear of its frame too, while the frame's foot stays above the lowest edge that every
// screen shows.
export const PICTURE = { width: 901, height: 592, x: 566, y: 532 };
export const BOX = 103; // the box behind a strip's label
export const LABEL = { top: 222, size: 64 }; // below the picture's middle

export const SCENES = {
  jaguar: {
    place: 'rainforest', time: 'day',
    animals: [['jaguar', 300, 560, 300], ['mono', 720, 520, 230]],
    things: [['parrot', 560, 170, 110], ['butterfly', 150, 250, 70], ['hibiscus', 860, 330, 70]],
  },
  sloth: {
    place: 'waterfall', time: 'morning',
    animals: [['perezoso', 200, 560, 260], ['rana', 560, 575, 130], ['pinguino', 790, 560, 200]],
    things: [['rainbow', 450, 150, 150], ['butterfly', 680, 260, 70]],
  },
  monkey: {
    place: 'andes', time: 'day',
    animals: [['mono', 170, 560, 230], ['perezoso', 480, 560, 250], ['jaguar', 770, 560, 210]],
    things: [['sun', 620, 110, 110], ['eagle', 330, 180, 100]],
  },
  frog: {
    place: 'rainforest', time: 'sunset',
    animals: [['rana', 200, 570, 170], ['jaguar', 560, 560, 250], ['rana', 820, 575, 120]],
    things: [['parrot', 380, 190, 100], ['hibiscus', 720, 300, 80], ['butterfly', 110, 300, 60]],
  },
  river: {
    place: 'waterfall', time: 'day',
    animals: [['pinguino', 150, 565, 190], ['mono', 450, 560, 220], ['perezoso', 760, 560, 240]],
    things: [['parrot', 620, 170, 90]],
  },
};

export const PUZZLES = ['1,2,3,4', '1,2,3', '1,2,3,4,5', '5,6,7,8', '1,2,3,4,5,6'];
