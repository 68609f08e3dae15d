#include "platform/Classes.h"
#include "platform/Collection.h"
#include "platform/GuardedRef.h"
#include "tests/HangGuard.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> said;

class TTold : public TComponent {
public:
    TTold(TComponent* AOwner, std::string tag) : TComponent(AOwner), label(std::move(tag)) {}
    std::string label;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (auto* other = dynamic_cast<TTold*>(AComponent); other && Operation == opRemove)
            said.push_back(label + " hears " + other->label);
    }
};

// A reference empties itself however its target goes: a component freed or deleted, alone or
// by its owner, a collection item deleted or freed through its collection. The hook runs once,
// after the reference is empty.
TEST(GuardedRef, EmptiedWhateverWayTheTargetGoes)
{
    enum Way { FreeIt, DeleteIt, OwnerFreed, ItemDeleted, ItemDeletedByCollection };
    for (const Way way : {FreeIt, DeleteIt, OwnerFreed, ItemDeleted, ItemDeletedByCollection}) {
        SCOPED_TRACE(static_cast<int>(way));
        auto* owner = new TComponent(nullptr);
        TCollection items(TCollection::ItemClassOf<TCollectionItem>());
        TGuardedRef<TComponent> toComponent;
        TGuardedRef<TCollectionItem> toItem;
        std::vector<bool> emptyWhenTold;
        toComponent.SetOnGone([&] { emptyWhenTold.push_back(toComponent.Get() == nullptr); });
        toItem.SetOnGone([&] { emptyWhenTold.push_back(toItem.Get() == nullptr); });
        auto* component = new TComponent(owner);
        toComponent = component;
        toItem = items.Add();
        switch (way) {
        case FreeIt: component->Free(); break;
        case DeleteIt: delete component; break;
        case OwnerFreed: owner->Free(); owner = nullptr; break;
        case ItemDeleted: delete toItem.Get(); break;
        case ItemDeletedByCollection: items.Delete(0); break;
        }
        const bool componentGone = way <= OwnerFreed;
        EXPECT_EQ(toComponent.Get() == nullptr, componentGone);
        EXPECT_EQ(toItem.Get() == nullptr, !componentGone);
        EXPECT_EQ(emptyWhenTold, std::vector<bool>{true});
        delete owner;
    }
}

// A hook may free holders of the same target, its own included, and may not take the target
// back while it goes.
TEST(GuardedRef, HooksMayFreeHoldersAndCannotTakeTheTargetBack)
{
    auto* target = new TComponent(nullptr);
    auto first = std::make_unique<TGuardedRef<TComponent>>();
    auto second = std::make_unique<TGuardedRef<TComponent>>();
    int hooks = 0;
    TGuardedRef<TComponent> retaken([&] { ++hooks; });
    *first = target;
    *second = target;
    // The last set is told first: it frees itself and the other one.
    second->SetOnGone([&] {
        ++hooks;
        retaken = target;
        second.reset();
        first.reset();
    });
    first->SetOnGone([&] { ++hooks; });
    target->Free();
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(retaken.Get(), nullptr);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

// References come and go in any order, and the freed target empties exactly those still on it:
// each digit sets that reference when it is empty and clears it when it is set. References join
// the target's list at the front, so "012" lists 2, 1, 0; a wrong link left behind loses a
// reference or makes freeing the target go round for ever.
TEST(GuardedRef, AFreedTargetEmptiesWhatIsLeftOnItWhateverCameAndWent)
{
    const struct {
        const char* steps;
        std::vector<int> told;
    } cases[] = {
        {"010", {0, 1, 0}},       // of two, the first set leaves
        {"0120", {0, 1, 1}},      // of three, the last in the list leaves
        {"0121", {1, 0, 1}},      // the middle one
        {"0122", {1, 1, 0}},      // the first in the list
        {"01210", {0, 0, 1}},     // the middle one, then the last
        {"012000", {0, 1, 1}},    // cleared, set again, cleared again
        {"012111", {1, 0, 1}},
        {"012222", {1, 1, 0}},
    };
    HangGuard guard("freeing a target after its references came and went", std::chrono::seconds(30));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.steps);
        auto* target = new TComponent(nullptr);
        std::vector<int> told(3, 0);
        TGuardedRef<TComponent> refs[3];
        for (int i = 0; i < 3; ++i)
            refs[i].SetOnGone([&told, i] { ++told[static_cast<size_t>(i)]; });
        for (const char* c = k.steps; *c; ++c) {
            TGuardedRef<TComponent>& ref = refs[*c - '0'];
            ref = ref ? nullptr : target;
        }
        target->Free();
        EXPECT_EQ(told, k.told);
        for (const auto& ref : refs)
            EXPECT_EQ(ref.Get(), nullptr);
    }
}

// An entry whose target goes leaves the list, and the holder hears where it was; taking an
// entry out says nothing.
TEST(GuardedRef, AListLosesWhatGoesAndSaysWhere)
{
    std::vector<int> places;
    TGuardedList<TComponent> list([&](int index) { places.push_back(index); });
    auto* a = new TComponent(nullptr);
    auto* b = new TComponent(nullptr);
    auto* c = new TComponent(nullptr);
    list.Add(a);
    list.Add(b);
    list.Add(c);
    list.Add(nullptr);
    list.Insert(0, c);
    EXPECT_EQ(list.Items(), (QList<TComponent*>{c, a, b, c}));
    b->Free();
    EXPECT_EQ(list.Items(), (QList<TComponent*>{c, a, c}));
    c->Free();
    EXPECT_EQ(list.Items(), (QList<TComponent*>{a}));
    list.Remove(a);
    EXPECT_TRUE(list.IsEmpty());
    a->Free();
    EXPECT_EQ(places, (std::vector<int>{2, 0, 1}));
}

// An owner freeing its components tells those of the family that asked to hear of one, as
// they would hear if it left the owner alone.
TEST(GuardedRef, AnOwnerFreeingItsFamilyTellsThoseThatAsked)
{
    said.clear();
    auto* owner = new TComponent(nullptr);
    auto* early = new TTold(owner, "early");
    auto* middle = new TTold(owner, "middle");
    auto* late = new TTold(owner, "late");
    early->FreeNotification(late);
    middle->FreeNotification(early);
    owner->Free();
    EXPECT_EQ(said, (std::vector<std::string>{"early hears late", "early hears middle"}));
}

} // namespace
