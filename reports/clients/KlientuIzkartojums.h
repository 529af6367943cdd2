#pragma once
#include "platform/db/DataSet.h"
#include "platform/report/Report.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

class TExcelExport;

// The selection captions of the client reports' title band, in their order.
std::vector<std::pair<const char*, const char*>> KlientuAtlasesEtiketes();

// The selection captions empty until the hub sets them.
void TuksasAtlases(rep::Report& r);

// The table of a client report laid out left to right: a caption over several columns on the header's
// upper line, each column's caption below it, its field in the detail band and, for a sum column, its
// sum over the printed lines in the summary band and in the group footer.
class KlientuTabula {
public:
    KlientuTabula(rep::Report& r, rep::Band* galva, rep::Band* rinda, rep::Band* kopsavilkums,
                  rep::Group* grupa = nullptr);

    // The line number column "Nr. P.K".
    void numurs(std::function<int()> nr);
    // A column of the field; a sum column is a number printed "#0.00", any other a text.
    rep::Element* kolonna(const char* virsraksts, const char* lauks, double platums, bool summa = true,
                          bool stiept = false, const char* maska = "#0.00");
    // A caption over the next `skaits` columns.
    void virs(const char* virsraksts, int skaits);
    // The second line of the summary and group footer: a label and the sums of two signed fields under
    // the columns named.
    void kopsumma(const char* teksts, const char* lauks1, const char* zem1, const char* lauks2,
                  const char* zem2);
    // The labels in front of the group footer's and the summary's sums.
    void etiketes(const char* grupai, const char* kopa);

    double x = 0; // where the next column starts
    double gap = 1;

private:
    rep::Report& m_r;
    rep::Band *m_galva, *m_rinda, *m_kops;
    rep::Group* m_grupa;
    std::map<QString, double> m_kreisa; // column field -> left
    QString m_virs;
    int m_virsSkaits = 0;
    double m_virsSakums = 0;
    QString m_kopsummasTeksts;
};

// One spreadsheet line of the current row: each column from the row's field of the same name (upper
// case), numbers in their plain form, dates as short dates, an empty number as 0.
void IzvaditKlientuRindu(TExcelExport& e, db::DataSet& ds, std::initializer_list<const char*> kolonnas);
