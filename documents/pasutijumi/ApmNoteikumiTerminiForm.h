#pragma once
#include "platform/ui/Form.h"
#include <QDate>
#include <QStringList>

class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;

// One split-payment term as the header keeps it: the date, then "|" amount "|" percent "|" comment,
// the amount and percent right-aligned in 10 characters, the comment left-aligned in 50.
QString ApmTermins(const QDate& datums, const QString& summa, const QString& procenti,
                   const QString& komentars);
// The terms of a header's text, one a line (empty lines dropped), and back (each followed by a line feed).
QStringList ApmTerminiNoTeksta(const QString& teksts);
QString ApmTerminiTeksts(const QStringList& termini);
// The sum a percentage of the order's total gives ("0.00", by the money rule); empty when the
// percentage is 0 or no number (the sum stays as it is).
QString ApmTerminaSumma(const QString& procenti, double kopsumma);

// "Dalītā maksājuma termiņi": the split-payment terms of the orders register's current header. Terms are
// added and removed only while the header is being entered or edited; closing writes the list back.
class TApmNoteikumiTermini : public ui::Form {
public:
    explicit TApmNoteikumiTermini(QWidget* owner);

    QListWidget* lbTermini = nullptr;
    QDateEdit* edDatums = nullptr;
    QLineEdit *edSumma = nullptr, *edProcenti = nullptr, *edKomentars = nullptr;
    QPushButton *btPievienot = nullptr, *btDzest = nullptr, *btAizvert = nullptr;

    // Reads the current header's terms; the commands follow whether it is being edited.
    void Ieladet();
    void btPievienotClick();
    void btDzestClick();

protected:
    bool closing() override;

private:
    bool rediget() const;
};

TApmNoteikumiTermini* GetApmNoteikumiTermini(QWidget* owner);
extern TApmNoteikumiTermini* ApmNoteikumiTermini;
