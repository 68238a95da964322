// The shop's animals, by their dictionary words and card figures, where they stand (by their feet), and the basket.
export const OBJECTS = [
  { id: 'PIG', card: 'cerdo', name: 'pig', left: 190, top: 500 },
  { id: 'HORSE', card: 'caballo', name: 'horse', left: 430, top: 590 },
  { id: 'LAMB', card: 'oveja', name: 'lamb', left: 190, top: 790 },
  { id: 'COW', card: 'vaca', name: 'cow', left: 430, top: 790 },
];
export const BASKET = { left: 1060, top: 560 };
