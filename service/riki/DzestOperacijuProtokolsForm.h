#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"

class QDateEdit;
class QPushButton;

// "Operāciju protokola dzēšana": deletes the operation-log rows written on the days of a period, by
// default everything older than half a year, after a question.
class TDzestOperacijuProtokols : public ui::Form {
public:
    TDzestOperacijuProtokols(QWidget* owner, const SesijasVide& s);

    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QPushButton *btDzest = nullptr, *btClose = nullptr;

    void IestatitSesiju(const SesijasVide& s);
    void btDzestClick();

private:
    void KomanduStavoklis();
    SesijasVide m_s;
};

extern TDzestOperacijuProtokols* DzestOperacijuProtokols;
TDzestOperacijuProtokols* GetDzestOperacijuProtokols(QWidget* owner, const SesijasVide& s);
