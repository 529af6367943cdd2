#pragma once
#include <QString>
#include <vector>

namespace db {
class Connection;
}

// ---- the three lists of a goods group kept as texts in single columns of N_PRGRUP
// Every entry keeps its department and supplier by key: two departments of one name stay apart.

// MAX_ATLIKUMS: "key,amount|" per department, the amount as entered ("0.00").
struct GrupasMaxAtlikums {
    int nodala = 0;
    QString nodalasNosaukums;
    QString summa;
};
// The entries whose department is still there, in stored order.
std::vector<GrupasMaxAtlikums> MaxAtlikumiNolasit(db::Connection& c, const QString& teksts);
QString MaxAtlikumiTeksts(const std::vector<GrupasMaxAtlikums>& rindas);
// The list line: "%-35s|%10s" of the department's name and the amount.
QString MaxAtlikumaRinda(const GrupasMaxAtlikums& r);

// MIN_UZCEN: "|department,supplier,percent|" with the percent padded to 6; supplier 0 or 1 = all.
struct GrupasMinUzcenojums {
    int nodala = 0;
    QString nodalasNosaukums;
    int klients = 0;
    QString klientaNosaukums;
    QString procents; // "0.00"
};
std::vector<GrupasMinUzcenojums> MinUzcenojumiNolasit(db::Connection& c, const QString& teksts);
QString MinUzcenojumiTeksts(const std::vector<GrupasMinUzcenojums>& rindas);
// "%-20s|%-22s|%6s         |%d,%d,%6s": names cut to 20 and 22, no supplier name for 0 and 1.
QString MinUzcenojumaRinda(const GrupasMinUzcenojums& r);
// Whether a real supplier (key above 0) already has a line for that department.
bool MinUzcenojumsJauIr(const std::vector<GrupasMinUzcenojums>& rindas, int nodala, int klients);

// PRECOBLIGLAUKI: "|name|" per ticked goods field or "ATRIBUTS_" attribute.
struct ObligatsLauks {
    QString apraksts; // what the list shows before the name
    QString vards;    // the stored name; empty for the attributes' heading
    bool atzimets = false;
};
// The goods fields of the report builder's dictionary by description, then the heading
// "--- Atribūti ---" and the attribute names, ticked from the text. Throws when the dictionary
// cannot be read: the card then keeps the stored text.
std::vector<ObligatsLauks> ObligatieLauki(db::Connection& vardnica, db::Connection& c, const QString& teksts);
// The ticked items' names, each as "|name|" (the heading gives "||").
QString ObligatoLaukuTeksts(const std::vector<ObligatsLauks>& lauki);
// The list line: description, 50 blanks, "|" and the name.
QString ObligataLaukaRinda(const ObligatsLauks& l);
