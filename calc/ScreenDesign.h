#pragma once

// The one design record of a bar screen: fourteen inputs that the engineer types and eleven results that
// CalculateDesign writes. Lengths in metres, angles in degrees, flows in m3/s (screenings in m3/d).
// The member order is the record's declared order; the screen width and the bar shape factor are single
// precision on purpose: the width is rounded and held as a float and feeds later results, and both are shown
// with 6 significant digits where every double shows 15.

// How far the screen width B, held in single precision, may lie from the tenth of a metre it was rounded to
// (0.8 m as 0.8000000119, 0.7 m as 0.699999988), m: a smaller difference is none.
constexpr double kScreenWidthResolution = 1e-6;

struct ScreenDesign {
    double m_screenAngle;      // α, inclination of the screen to the horizontal, degree (input)
    double m_expansionAngle;   // α1, spreading angle of the inlet channel's widening, degree (input)
    double m_barGap;           // e, clear gap between two bars, m (input)
    double m_gravity;          // g, gravitational acceleration, m/s2 (input)
    double m_freeboard;        // h2, freeboard of the channel in front of the screen, m (input)
    double m_waterDepth;       // h, water depth in front of the screen, m (input)
    double m_cloggingFactor;   // k, growth of the head loss when the screen is clogged (input)
    double m_peakFactor;       // K总, total variation coefficient: design flow / mean flow (input)
    double m_flow;             // Q, design flow, m3/s (input)
    double m_screeningsRate;   // W1, screenings retained per 1000 m3 of sewage, m3 (input)
    double m_screenVelocity;   // V, velocity through the screen, m/s (input)
    double m_barWidth;         // S, width of one bar, m (input)
    double m_dailyScreenings;  // W, daily volume of screenings, m3/d (result)
    double m_gapCount;         // n, number of gaps as computed, fractional (result)
    double m_outletLength;     // L2, length of the outlet narrowing, m (result)
    double m_inletLength;      // L1, length of the inlet widening, m (result)
    double m_chamberLength;    // L, total length of the screen chamber, m (result)
    double m_depthBefore;      // H1, depth of the channel in front of the screen, m (result)
    double m_headLoss;         // h1, head loss through the clogged screen, m (result)
    double m_cleanHeadLoss;    // h0, head loss through the clean screen, m (result)
    double m_depthAfter;       // H, total depth of the channel behind the screen, m (result)
    double m_channelWidth;     // B1, width of the inlet channel in front of the screen, m (input)
    float m_screenWidth;       // B, screen width rounded to 0.1 m, m (result)
    float m_shapeFactor;       // β, bar shape factor of the resistance coefficient (input)
    double m_gapCountTaken;    // 取n, number of gaps taken, a whole number (result)

    // Every start begins from the defaults of the member table (DesignMember.h); the flow starts at 0, so a
    // first calculation gives zero gaps.
    ScreenDesign();
};
