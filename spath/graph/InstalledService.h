#pragma once

// A neighbour that the finder reaches through an interface: the one that its owner installed, or a stand-in
// that answers as if the neighbour were absent. The installed one must outlive its use; installing null puts
// the stand-in back.
template <class Interface, class StandIn>
class InstalledService {
public:
    static Interface& Get() { return *Slot(); }
    static void Install(Interface* service) { Slot() = service ? service : &Absent(); }

private:
    static StandIn& Absent()
    {
        static StandIn standIn;
        return standIn;
    }
    static Interface*& Slot()
    {
        static Interface* installed = &Absent();
        return installed;
    }
};
