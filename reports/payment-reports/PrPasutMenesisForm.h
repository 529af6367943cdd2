#pragma once
#include "reports/payment-reports/PrPasutGadsForm.h"

// The approved ordered quantity of one month by the day of the delivery date, with the shipped part
// drawn over it, a thin bar of the lines with a comment, and one bar of today's stock of the ordered
// goods; orders of every kind. The day bars are laid out anew on every run.
class TPrPasutMenesis : public TPrPasutGads {
public:
    explicit TPrPasutMenesis(db::Connection& db);

    struct Diena {
        double Apstiprinats = 0, Atkrauts = 0, ArKomentaru = 0;
    };
    std::array<Diena, 31> DienuDati{};
    double TekAtlikums = 0;

    // The statements of the run: the days, the days of lines with a comment, the goods ordered.
    QStringList DienuVaicajumi() const;

protected:
    void Sagatavot() override;
};
