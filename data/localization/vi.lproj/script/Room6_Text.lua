texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.
