#pragma once

struct D365Vide;

// The purchase prices of the products into NEWIEPCENA (a regular price into NEWIEPCENA2 too), each
// logged; with the firm's setting on, the net price by its formula, sale prices 1 and 5 by theirs and
// the markups of prices 3, 4, 6 and 7 over the new net price. A price that cannot be written is a
// status line and the run goes on. 0 or -1.
int GetPurchPrices(D365Vide& v);
