#pragma once
#include "Klasifikatori/koki/KlasifikatoraKarte.h"

struct Lietotajs;

class TMainFormDati;

class QTabWidget;
class TLopbMikroelem;
namespace db {
class Connection;
}

// A copy of certificate `avots` (every column but the key, the audit columns included), stored and
// committed at once; its new key.
qint64 KopetSertifikatu(db::Connection& c, const Lietotajs& l, qint64 avots);
// Whether another certificate (key 1 or more, not `isn`) has this name in any letter case.
bool SertifikatsAtkartojas(db::Connection& c, const QString& nosaukums, qint64 isn);

// "Sertifikāta dati": a delivered batch's certificate with the quality data of the firm's own product
// kinds. SertifIsn: 0 a new one, positive the one to edit, negative a copy of that one (stored at
// opening); a saved new one leaves its key there.
class Tn_sertifEdit : public TKlasifikatoraKarte {
public:
    Tn_sertifEdit(QWidget* owner, TMainFormDati& dati);

    qint64 SertifIsn = 0;
    void FormShow() override;
    void SaglabatN_PRGRUPClick() override;
    void btFailsClick();
    void btMikroelementiClick();

    QTabWidget* Lapas = nullptr;
    QPushButton *btFails = nullptr, *btMikroelementi = nullptr;

protected:
    void created() override;

private:
    QStringList m_kolonnas;
    TLopbMikroelem* m_mikro = nullptr;
};

Tn_sertifEdit* GetN_sertifEdit(QWidget* owner, TMainFormDati& dati);
extern Tn_sertifEdit* n_sertifEdit;
