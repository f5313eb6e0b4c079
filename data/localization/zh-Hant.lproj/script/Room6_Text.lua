texts = texts or {}
-- The shifts of the hospital kitchen, numbered as episode 5 from day 1.
