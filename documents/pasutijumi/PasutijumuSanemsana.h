#pragma once
#include <QString>

class QWidget;

// The window that receives orders from the document-exchange service. It belongs to a later
// subsystem, which fills it in at start-up; until then there is none and the register's entry stays
// disabled.
struct IDravexSanemsana {
    virtual ~IDravexSanemsana() = default;
    // Shows the window modally for orders (document kind 1) written with the new order's department,
    // agent and vehicle.
    virtual void SanemtPasutijumus(QWidget* owner, int nodala, int agents, int masina) = 0;
};

inline IDravexSanemsana*& DravexSanemsanaVieta() {
    static IDravexSanemsana* p = nullptr;
    return p;
}
// Null while the exchange subsystem has not landed. Not owned.
inline IDravexSanemsana* DravexSanemsana() {
    return DravexSanemsanaVieta();
}
inline void IestatitDravexSanemsanu(IDravexSanemsana* s) {
    DravexSanemsanaVieta() = s;
}

// Why the new order cannot take orders from the service: its message and the field to focus
// ("BtNodala", "BtAgents" or none); an empty message lets it go on.
struct DravexParbaude {
    QString zina;
    QString fokuss;
};
DravexParbaude DravexSanemsanasParbaude(bool jaunsPasutijums, int nodala, int agents);
