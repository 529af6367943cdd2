#pragma once

class Tn_klprec;

// The goods window's items for the formula window, the markup information and the minimum-stock
// computation, each working on the goods item open in its card, and for the assortment grid.
void PievienotCenuLogus(Tn_klprec* w);
// The markup information of the goods item open in the card (opened first when needed), modal.
void RaditPiecenojumaInfo(Tn_klprec* w);
