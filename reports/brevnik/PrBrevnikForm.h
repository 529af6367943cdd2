#pragma once
#include "common/output/DrukasForma.h"
#include "reports/brevnik/BrevnikDati.h"
#include <memory>
#include <vector>

namespace rep {
class Band;
class Group;
class Element;
class Sum;
} // namespace rep

// "BRĪVĀ ATSKAITE": a free report's rows on an A4 landscape page, in up to 31 column slots laid out
// from the left with the widths the clerk gave the columns in the browse, as far as the band holds
// them. Numeric columns are right-aligned under a mask of their decimals and may carry a total and
// group subtotals. Its texts stay Latvian. The rows are read in a read-only transaction of its own.
class TPrBrevnik : public TDrukasForma {
public:
    explicit TPrBrevnik(db::Connection& db);
    ~TPrBrevnik() override;

    static constexpr int Sloti = 31;
    static constexpr int SakumaX = 39;         // px: where the first slot stands
    static constexpr int SlotaPlatums = 30;    // px: a slot's width as designed
    static constexpr int JoslasPlatums = 1047; // px: the printable width

    QString Vaicajums;
    std::vector<MyRec> Ailes;
    std::vector<Atzime> Sumet, Grupet;
    bool Starpsumma = false;
    int Decimalzimes = 0; // 0: each numeric column its own FIELD_DEC
    QString Virsraksts1, Virsraksts2, Virsraksts3, Paraksts;
    QString Filtrs; // the builder's filter text

    // The filter line: "Atlase : " and the text, a leading " AND" left out.
    static QString FiltraRinda(const QString& filtrs);
    // The mask of a numeric column: "#0", with decimals the setting's count or else the field's.
    static QString SkaitluMaska(const MyRec& r, int decimalzimes);
    // The decimals setting as the builder's field holds it: a whole number, else 0.
    static int DecimalzimesNo(const QString& teksts);
    // The message of the last run's failure; empty when it laid out.
    const QString& Kluda() const { return m_kluda; }
    // The number of columns the last run printed.
    int KolonnuSkaits() const { return m_kolonnas; }

    QString FormasVirsraksts() const override { return QStringLiteral("BRĪVĀ ATSKAITE"); }
    void QuickRep1BeforePrint() override;

private:
    struct Slots {
        rep::Element *lauks, *virsraksts, *kopa, *starpsumma;
        rep::Sum *kopaSum, *grupasSum;
        int kolonna = -1;       // the result column it shows
        QString maska;          // its values' mask
        bool summejams = false; // its total and subtotal add this column
    };
    void Izkartot();
    std::unique_ptr<db::Transaction> m_tr;
    std::vector<Slots> m_sloti;
    rep::Group* m_grupa = nullptr;
    std::vector<int> m_grupasKolonnas; // the result columns the group key reads
    QString m_kluda;
    int m_kolonnas = 0;
};
