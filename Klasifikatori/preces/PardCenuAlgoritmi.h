#pragma once
#include "Klasifikatori/preces/PardCenuAlgoritmiDati.h"
#include "platform/db/Value.h"
#include "platform/ui/Form.h"
#include <QHash>
#include <functional>

class TMainFormDati;

class QLineEdit;
class QMenuBar;
class QPushButton;
struct PrecesKarte;

// "Pārdošanas cenu veidošanas algoritmi": the sale-price formulas of the goods item open in the goods
// window, edited in its card's values, and the recalculations and copies by them.
class TPardCenuAlgoritmi : public ui::Form {
public:
    TPardCenuAlgoritmi(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    // The goods window's card whose formula columns the fields edit; set before showing.
    PrecesKarte* Karte = nullptr;
    // Stores the card (its own checks, log row and save); false when refused (the reason shown).
    std::function<bool()> SaglabatKarti;
    bool LabotAtlauts = false;
    // The formula field last focused ("1".."16", "31".."46", "MC", "NETCENA"): where tokens go.
    QString AktivaisLauks;
    QHash<QString, QLineEdit*> Lauki;
    QMenuBar* Izvelne = nullptr;

    // The fields from the card, and the rights; showing does it too.
    void IeladetLaukus();
    void IevietotVertibu(const QString& teksts);
    // The goods item's prices 1 to 16 from its formulas (its card stored first).
    bool ParrekinatTekosoPreci();
    void Parrekinat(AlgoritmuApjoms apjoms, AlgoritmuCena ko);
    void KopetAlgoritmus(int rezims);
    void btSaglabatClick();

protected:
    void showEvent(QShowEvent* e) override;
    // Closing without a save gives the card back the formulas it had when shown.
    void done(int r) override;

private:
    bool saglabat();
    bool parbauditUnSaglabat(bool piegadatajs);
    qint64 kartesAtslega(const char* kolonna) const;
    QList<QPushButton*> m_rakstosasPogas;
    QHash<QString, db::Value> m_saglabatas;
};

// The goods window's single formula window, created with its owner on first use.
TPardCenuAlgoritmi* GetPardCenuAlgoritmi(QWidget* owner, TMainFormDati& dati);
