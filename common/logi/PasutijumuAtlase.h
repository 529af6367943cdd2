#pragma once
#include "platform/db/Value.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Connection;
class Query;
} // namespace db
class QLineEdit;
class QListWidget;
class QPushButton;

// An order offered to a waybill, with its key and its sum kept beside its list text.
struct AtlasesPasutijums {
    int isn = 0;
    QString numurs;
    QDate datums;
    double summa = 0;
    QString no, uz, pircejs;
};
// The order of a row "ISN, NR_PAVADZ, DATUMS, sum, MARSRUTS_NO, MARSRUTS_UZ, name" (number trimmed).
AtlasesPasutijums LasitPasutijumu(const db::Query& q);
// "|number|": how a document's text names an order it has taken.
QString PasutijumaZime(const QString& numurs);
// The timber goods group of the settings (null: none set).
db::Value KokmaterialuGrupa(db::Connection& c);
struct PasutijumaRinda {
    int prece = 0;
    double cena = 0, daudzums = 0, nodoklis = 0;
};
// The order's lines in entry order: those of the timber goods group, or (`kokmaterialu` false) all
// the others.
std::vector<PasutijumaRinda> PasutijumaRindas(db::Connection& c, int pasutijums, bool kokmaterialu);

// "Pasūtījumu atlase (summārā)": the orders as a check list, the sum of the ticked ones, and the
// buttons. Each item keeps its order's place in the list of orders, so a bar in a number, route
// or name is only text.
class TPasutijumuAtlaseSummari : public ui::Form {
public:
    TPasutijumuAtlaseSummari(QWidget* owner, const QString& formName);
    // The ticked orders' sum in shSumma.
    void chkPasutSarakstsClick();
    // Writes the ticked orders; false (with the message) when refused, the window staying open.
    virtual bool btSaveClick() = 0;

    QListWidget* chkPasutSaraksts = nullptr;
    QLineEdit* shSumma = nullptr;
    QPushButton *btSave = nullptr, *btClose = nullptr;

protected:
    // The list rebuilt from `pasutijumi`, nothing ticked; `arAtslegu` adds the key at the end of the text.
    void RaditPasutijumus(std::vector<AtlasesPasutijums> pasutijumi, bool arAtslegu = false);
    // The ticked orders in list order.
    std::vector<AtlasesPasutijums> Atzimeti() const;

private:
    std::vector<AtlasesPasutijums> m_pasutijumi;
};
