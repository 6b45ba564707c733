// Command dispatch: message maps, the tables that pair a control's notification with a member
// handler, and CCmdTarget, which looks a command up along the chain of maps.
#pragma once

#include "afxtypes.h"

class CCmdTarget;
using AFX_PMSG = void (CCmdTarget::*)();
// A handler for a range of controls, told which one it was.
using AFX_PMSGW = void (CCmdTarget::*)(UINT);

// One of pfn and pfnRange is set; an entry with neither ends the table.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    AFX_PMSG pfn;
    AFX_PMSGW pfnRange;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap;  // null only for the root of the chain
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// BEGIN_MESSAGE_MAP specialises this for each class; it names the class and its base inside the
// entry table, and the class befriends it so that handlers may stay protected.
template <class T>
struct AfxMessageMapOf;

// Declares a class's message map: its table, and the accessor that finds it at run time.
#define DECLARE_MESSAGE_MAP()           \
    template <class>                    \
    friend struct ::AfxMessageMapOf;    \
                                        \
public:                                 \
    static const AFX_MSGMAP messageMap; \
                                        \
protected:                              \
    const AFX_MSGMAP* GetMessageMap() const override;

// Defines a class's message map; it stands at global scope, in the class's source file.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                              \
    template <>                                                                             \
    struct AfxMessageMapOf<theClass> {                                                      \
        using ThisClass = theClass;                                                         \
        static const AFX_MSGMAP_ENTRY entries[];                                            \
    };                                                                                      \
    constinit const AFX_MSGMAP theClass::messageMap = {&baseClass::messageMap,              \
                                                       AfxMessageMapOf<theClass>::entries}; \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                     \
        return &messageMap;                                                                 \
    }                                                                                       \
    const AFX_MSGMAP_ENTRY AfxMessageMapOf<theClass>::entries[] = {
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                         \
    {WM_COMMAND,                                                                       \
     wNotifyCode,                                                                      \
     static_cast<UINT>(id),                                                            \
     static_cast<UINT>(id),                                                            \
     static_cast<AFX_PMSG>(static_cast<void (ThisClass::*)()>(&ThisClass::memberFxn)), \
     nullptr},

// One handler for the notification from every control with an id from id to idLast; it is given
// the control's id.
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
    {WM_COMMAND,                                             \
     wNotifyCode,                                            \
     static_cast<UINT>(id),                                  \
     static_cast<UINT>(idLast),                              \
     nullptr,                                                \
     static_cast<AFX_PMSGW>(static_cast<void (ThisClass::*)(UINT)>(&ThisClass::memberFxn))},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)

// The push button has taken the keyboard focus.
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)

// The edit's text has changed, typed or set by the program.
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)

#define END_MESSAGE_MAP()            \
    { 0, 0, 0, 0, nullptr, nullptr } \
    }                                \
    ;

// Anything that receives commands. Dispatch looks in the object's own map first, then in each
// base class's map in turn.
class CCmdTarget {
    template <class>
    friend struct ::AfxMessageMapOf;

public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Called when a control reports a notification; returns FALSE when no map has a handler.
    BOOL OnCmdMsg(UINT nID, UINT nCode);

    static const AFX_MSGMAP messageMap;

protected:
    // Called by OnCmdMsg to find the most derived class's map.
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
