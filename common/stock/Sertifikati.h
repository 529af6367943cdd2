#pragma once
#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Connection;
}

// The certificates a line may take, as the line windows of the registers list them.
struct SertifikataRinda {
    int Sertifikats = 0;
    QString Nosaukums;
    double Atlikums = 0;
    QDate DerigsLidz;
};
// The goods' certificates with their stock in the department (PRECVALIDSERTLIST).
std::vector<SertifikataRinda> SertifikatuSaraksts(db::Connection& c, int prece, int nodala, int sertifikats,
                                                  bool arAtlikumu, const QDate& datums);
// The shown text: name, its valid-until date, the stock.
QString SertifikataTeksts(const SertifikataRinda& r);
// With the zero-stock filter a row stays when it has stock or is the line's own certificate.
bool RaditSertifikatu(const SertifikataRinda& r, int lineSertifikats, bool neradit0);
