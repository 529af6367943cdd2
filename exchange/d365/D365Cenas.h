#pragma once
#include <QString>

class QJsonObject;
struct D365Vide;

// The purchase prices of the products into NEWIEPCENA (a regular price into NEWIEPCENA2 too), each
// logged; with the firm's setting on, the net price by its formula, sale prices 1 and 5 by theirs and
// the markups of prices 3, 4, 6 and 7 over the new net price. A price that cannot be written is a
// status line and the run goes on. 0 or -1.
int GetPurchPrices(D365Vide& v);
// The sale price of each product into its price number by brand and level (and its copy), the
// formula of that number and its markup recalculated, and each changed price listed in the repricing
// act "NO D365" of today of every department that sells at that number and carries the goods item
// (by its assortment or its stock); a line already in the act is not listed twice. 0 or -1.
int GetPrices(D365Vide& v);
// The price number of a brand and level and, in `kopija`, the number the price is copied into; 0
// when the object sets no price.
int D365CenasNumurs(const QString& zimols, const QString& limenis, int& kopija);
// The current promotions into the goods item's sale prices of their kind (Top: 3, 4 and 7; others:
// 6), their name and period into its user fields, each changed price repriced as the sale prices are;
// a promotion no longer current clears its name and period. 0 or -1.
int GetPromoPeriod(D365Vide& v);
// The promotion text into the promotion-kind column of its kind on every goods row of the number.
int GetPromoPeriodA(D365Vide& v);

// What a promotion record gives: its kind, name, period "dd.MM.yyyy-dd.MM.yyyy" and the text of both.
struct D365Akcija {
    bool top = false;
    QString nosaukums, periods, teksts;
};
D365Akcija D365LasitAkciju(const QJsonObject& o);
