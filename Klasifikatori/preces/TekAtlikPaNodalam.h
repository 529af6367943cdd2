#pragma once
#include "platform/ui/Form.h"
#include <QByteArray>
#include <QString>
#include <vector>

class TMainFormDati;

class QLabel;
class QLineEdit;
class QTableWidget;
namespace db {
class Connection;
}

// One goods item's current stock per department: approved and unapproved rows together, departments
// of one name as one row, in department-name order.
struct TekAtlikumiPaNodalam {
    struct Rinda {
        QString nodala;
        double atlikums = 0;
    };
    QString artikuls, prece; // empty when the goods item has no stock row
    std::vector<Rinda> rindas;
    double summa() const;
};
TekAtlikumiPaNodalam IeladetTekAtlikumusPaNodalam(db::Connection& c, int prece);

// The export file: article and name lines, then "department;balance" per row (the balance in the
// shortest form with the program's decimal separator), code page 1257, CR LF.
QByteArray TekAtlikumiCsv(const TekAtlikumiPaNodalam& a);

// "Tekošie atlikumi pa nodaļām": the stock of the goods item ZovadeIsn, loaded each time it is shown.
class TTekAtlikPaNodalam : public ui::Form {
public:
    TTekAtlikPaNodalam(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    int ZovadeIsn = 0;
    void Ieladet();
    void btExpCSVClick();

    QTableWidget* grdAtlikumi = nullptr;
    QLineEdit *edArtikuls = nullptr, *edNosaukums = nullptr;
    QLabel* lbAtlikSumma = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TekAtlikumiPaNodalam m_dati;
};

// Created once, with the first caller as owner.
TTekAtlikPaNodalam* CreateTekAtlikPaNodalam(QWidget* owner, TMainFormDati& dati);
