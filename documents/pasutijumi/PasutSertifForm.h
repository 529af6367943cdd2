#pragma once
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <vector>

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QPushButton;
namespace db {
class Connection;
class DataSet;
} // namespace db

// A certificate the goods have, with its balance in the department and what the list shows of it.
struct PasutSertifikats {
    int isn = 0;
    QString sertif;
    double atlikums = 0;
    QDate derigsLidz;
    QString teksts;
};
// The name padded to 51 characters (" Derīgs līdz " and the date added when there is one), a blank and
// the balance in 7 characters with 2 decimals; a longer name stays whole.
QString SertifikataTeksts(const QString& nosaukums, double atlikums, const QDate& derigsLidz);
// The goods' certificates by the stored list procedure; with `bezNulles` those with a balance of 0
// or less go, but the line's own certificate stays.
std::vector<PasutSertifikats> PasutSertifikati(db::Connection& c, int prece, int nodala, int sertifikats,
                                               bool arAtlikumu, const QDate& datums, bool bezNulles);

// "Zovade sertifikāti un citas ziņas": the certificate of the register's current order line, chosen
// while the line is being entered or edited.
class TPasutSertif : public ui::Form {
public:
    TPasutSertif(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TPasutSertif() override;

    QComboBox* ComboSertif = nullptr;
    QPushButton *BtSertifikats = nullptr, *btDelete = nullptr, *BtClose = nullptr;
    QCheckBox* chkNeradit0 = nullptr;
    // The line and its order; the register sets them to its data module's sets.
    db::DataSet *Rinda = nullptr, *Galva = nullptr;
    bool AtlikumuKarogs = false;

    void AtvertSertifikatus();
    void BtSertifikatsClick();
    void btDeleteClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool rediget() const;
    void izvelets(int index);
    std::vector<PasutSertifikats> m_saraksts;
    bool m_pilda = false;
};

extern TPasutSertif* PasutSertif;
