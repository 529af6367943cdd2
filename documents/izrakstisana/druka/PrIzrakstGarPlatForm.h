#pragma once
#include "documents/izrakstisana/druka/IzrDrukasForma.h"
#include "platform/report/Columns.h"

#include <optional>

// The sales waybill for goods sold by size: besides name, quantity, price and amount each row shows
// the material, width and length in millimetres, a complexity surcharge and the price per running
// metre. Width, length and complexity are written into the line comment as "PLAT=…|", "GAR=…|" and
// "SADARDZ=…|".
class TPrIzrakstGarPlat : public TIzrDrukasForma {
public:
    explicit TPrIzrakstGarPlat(db::Connection& db);

    void QuickRep1BeforePrint() override;

    rep::Table Tabula;

private:
    void veidotJoslas();
};

// The text after the first `atslega` in a line comment up to the next "|"; none when the key is
// missing, has no "|" after it or its value is empty.
std::optional<QString> KomentaraVertiba(const QString& komentars, const QString& atslega);
// A width or length of a line comment: a number in the program's own decimal format, else none.
std::optional<double> KomentaraSkaitlis(const QString& komentars, const QString& atslega);
