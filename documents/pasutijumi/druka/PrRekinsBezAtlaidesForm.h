#pragma once
#include "documents/pasutijumi/druka/PasutRekinaRamis.h"

// The order invoice whose prices already hold the line discount, with the order's payment schedule;
// the shelf-life variant prints a shelf-life date per line instead of the unit.
class TPrRekinsBezAtlaides : public TPasutRekinaRamis {
public:
    explicit TPrRekinsBezAtlaides(db::Connection& db);

    int MaksajumuSkaits = 0;
    double SadalitaSumma = 0;

    void QuickRep1BeforePrint() override;

protected:
    TPrRekinsBezAtlaides(db::Connection& db, const QString& name, bool derigums);

private:
    bool m_derigums = false;
};
