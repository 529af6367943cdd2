#pragma once
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <functional>

struct Lietotajs;

class TMainFormDati;

namespace db {
class Connection;
}
class QDateEdit;
class QLineEdit;
class QListWidget;

// The period of sales the minimums are computed from (both days included) and the coefficient.
struct MinimumaParametri {
    QDate no, lidz;
    double koeficents = 1;
};
using MinimumaStatuss = std::function<void(const QString& rinda)>;

// The goods item's minimum stock in every department (3D places left out) from its daily sales
// on sales waybills: days selling above the average day are left out, the rest scaled to a 30-day
// month and shared among the month's deliveries (PIEGSK, 0 = 1), rounded up. A department without
// sales keeps its minimum. Written as a savepoint in the shared transaction; the commit is the
// caller's. A period ending before it starts is refused (core::Error) before anything is written.
void AprekinatMinimumu(db::Connection& c, const Lietotajs& l, qint64 prece, const MinimumaParametri& p,
                       const MinimumaStatuss& statuss = {});
// The same for every goods item of the group (not its sub-groups), whole or not at all.
void AprekinatMinimumuGrupai(db::Connection& c, const Lietotajs& l, qint64 grupa, const MinimumaParametri& p,
                             const MinimumaStatuss& statuss = {});

// "Minimuma aprēķins": the minimums of the goods item open in the goods window, or of its group.
class TMinimumaAprekins : public ui::Form {
public:
    TMinimumaAprekins(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    // The goods item and its group, set by the opener before showing.
    qint64 Prece = 0, Grupa = 0;
    QDateEdit *dtDatNo = nullptr, *dtDatLidz = nullptr;
    QLineEdit* shKoefic = nullptr;
    QListWidget* lstStatuss = nullptr;

    void btRekinat1PreceiClick();
    void btRekinatGrupaiClick();

private:
    void rekinat(bool grupai);
};
